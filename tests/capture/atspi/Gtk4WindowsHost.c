/* A program under capture made with GTK 4 with two top windows: a main window without a title,
   which GTK 4 names by its type on the bus while the display's title bar shows the program's name,
   with a button at its bottom; and a window transient for it, of no dialog class, in its top left
   corner. */
#include <gtk/gtk.h>

#include "GtkHostMain.h"

static void Activate(GtkApplication* application, gpointer data) {
    (void)data;
    GtkWidget* window = gtk_application_window_new(application);
    gtk_window_set_default_size(GTK_WINDOW(window), 480, 360);
    GtkWidget* open = gtk_button_new_with_label("Open");
    gtk_widget_set_valign(open, GTK_ALIGN_END);
    gtk_widget_set_halign(open, GTK_ALIGN_END);
    gtk_widget_set_margin_end(open, 12);
    gtk_widget_set_margin_bottom(open, 12);
    gtk_window_set_child(GTK_WINDOW(window), open);
    gtk_window_present(GTK_WINDOW(window));

    GtkWidget* options = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(options), "Options");
    gtk_window_set_default_size(GTK_WINDOW(options), 200, 100);
    gtk_window_set_transient_for(GTK_WINDOW(options), GTK_WINDOW(window));
    gtk_window_set_child(GTK_WINDOW(options), gtk_check_button_new_with_label("Wrap lines"));
    gtk_window_present(GTK_WINDOW(options));
}

int main(int argc, char** argv) {
    return RunHostApplication(gtk_application_new(NULL, G_APPLICATION_NON_UNIQUE), G_CALLBACK(Activate), argc, argv);
}
