/* The main of a GTK 4 program under capture: runs the application, whose activation builds its
   window, on the test display. */
#pragma once
#include <gtk/gtk.h>
#include <stdlib.h>

static int RunHostApplication(GtkApplication* application, GCallback activate, int argc, char** argv) {
    /* The test display has no GL. */
    setenv("GSK_RENDERER", "cairo", 1);
    g_signal_connect(application, "activate", activate, NULL);
    const int status = g_application_run(G_APPLICATION(application), argc, argv);
    g_object_unref(application);
    return status;
}
