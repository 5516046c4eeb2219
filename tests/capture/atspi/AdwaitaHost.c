/* A program under capture made with libadwaita, which draws its window's frame itself: without a
   compositor its X window keeps a border round the frame to be resized by, and tells nothing of
   it. A window of a button and a field. */
#include <adwaita.h>

#include "GtkHostMain.h"

static void Activate(GtkApplication* application, gpointer data) {
    (void)data;
    GtkWidget* window = adw_application_window_new(application);
    gtk_window_set_title(GTK_WINDOW(window), "Adwaita Host");
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_box_append(GTK_BOX(box), adw_header_bar_new());
    GtkWidget* save = gtk_button_new_with_label("Save");
    gtk_widget_set_margin_start(save, 12);
    gtk_widget_set_margin_end(save, 12);
    gtk_box_append(GTK_BOX(box), save);
    GtkWidget* field = gtk_entry_new();
    gtk_widget_set_margin_start(field, 12);
    gtk_widget_set_margin_end(field, 12);
    gtk_widget_set_margin_bottom(field, 12);
    gtk_box_append(GTK_BOX(box), field);
    adw_application_window_set_content(ADW_APPLICATION_WINDOW(window), box);
    gtk_window_present(GTK_WINDOW(window));
}

int main(int argc, char** argv) {
    return RunHostApplication(GTK_APPLICATION(adw_application_new(NULL, G_APPLICATION_NON_UNIQUE)), G_CALLBACK(Activate), argc, argv);
}
