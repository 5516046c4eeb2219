/* A program under capture made with libadwaita as GNOME's programs are: its main window shows its
   controls in a page of a stack, and a message dialog is open over it. GTK 4 gives a stack
   page no place on the bus, and says of the dialog that it is visible, not that it shows. */
#include <adwaita.h>

#include "GtkHostMain.h"

static void Activate(GtkApplication* application, gpointer data) {
    (void)data;
    GtkWidget* window = adw_application_window_new(application);
    gtk_window_set_title(GTK_WINDOW(window), "Alarms Host");
    gtk_window_set_default_size(GTK_WINDOW(window), 480, 360);
    GtkWidget* box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_box_append(GTK_BOX(box), adw_header_bar_new());
    GtkWidget* page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 8);
    gtk_widget_set_margin_start(page, 12);
    gtk_widget_set_margin_end(page, 12);
    gtk_box_append(GTK_BOX(page), gtk_label_new("No alarms"));
    gtk_box_append(GTK_BOX(page), gtk_button_new_with_label("Add Alarm"));
    gtk_box_append(GTK_BOX(page), gtk_entry_new());
    GtkWidget* stack = gtk_stack_new();
    gtk_stack_add_titled(GTK_STACK(stack), page, "alarms", "Alarms");
    gtk_widget_set_vexpand(stack, TRUE);
    gtk_box_append(GTK_BOX(box), stack);
    adw_application_window_set_content(ADW_APPLICATION_WINDOW(window), box);
    gtk_window_present(GTK_WINDOW(window));

    GtkWidget* dialog = adw_message_dialog_new(GTK_WINDOW(window), "Save Changes?", "Open documents have changes.");
    adw_message_dialog_add_responses(ADW_MESSAGE_DIALOG(dialog), "cancel", "Cancel", "save", "Save", NULL);
    gtk_window_present(GTK_WINDOW(dialog));
}

int main(int argc, char** argv) {
    return RunHostApplication(GTK_APPLICATION(adw_application_new(NULL, G_APPLICATION_NON_UNIQUE)), G_CALLBACK(Activate), argc, argv);
}
