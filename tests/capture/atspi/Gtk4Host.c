/* A program under capture made with GTK 4, whose windows give their places on the accessibility
   bus in their own coordinates: a window of a button, a field and a check box, and buttons that
   the bus names otherwise than they show: with a mnemonic, or holding a label of their own. */
#include <gtk/gtk.h>

#include "GtkHostMain.h"

static void Activate(GtkApplication* application, gpointer data) {
    (void)data;
    GtkWidget* window = gtk_application_window_new(application);
    gtk_window_set_title(GTK_WINDOW(window), "GTK 4 Host");
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_widget_set_margin_start(box, 12);
    gtk_widget_set_margin_end(box, 12);
    gtk_widget_set_margin_top(box, 12);
    gtk_widget_set_margin_bottom(box, 12);
    gtk_box_append(GTK_BOX(box), gtk_button_new_with_label("Save"));
    gtk_box_append(GTK_BOX(box), gtk_entry_new());
    gtk_box_append(GTK_BOX(box), gtk_check_button_new_with_label("Agree"));
    gtk_box_append(GTK_BOX(box), gtk_button_new_with_mnemonic("_Cancel"));
    GtkWidget* details = gtk_button_new();
    gtk_button_set_child(GTK_BUTTON(details), gtk_label_new("Details"));
    gtk_box_append(GTK_BOX(box), details);
    gtk_box_append(GTK_BOX(box), gtk_check_button_new_with_mnemonic("_Remember"));
    gtk_window_set_child(GTK_WINDOW(window), box);
    gtk_window_present(GTK_WINDOW(window));
}

int main(int argc, char** argv) {
    return RunHostApplication(gtk_application_new(NULL, G_APPLICATION_NON_UNIQUE), G_CALLBACK(Activate), argc, argv);
}
