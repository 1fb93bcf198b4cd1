/* A WebKitGTK host for timing script in a real web process: one 1440x900 window loads a page file,
 * evaluates one expression once the page has loaded and prints what it answers (a string) on
 * stdout. The web process gets the app's memory budget and, when a folder is given, loads the web
 * process modules from it as the app's does.
 *
 *   script_timing_host PAGE.html EXPRESSION [MODULE_FOLDER ORIGIN] */
#include <gtk/gtk.h>
#include <stdio.h>
#include <webkit2/webkit2.h>

static const char *expression;
static int status = 1;

static void answered(GObject *view, GAsyncResult *result, gpointer user_data) {
  (void)user_data;
  GError *error = NULL;
  JSCValue *value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (value == NULL) {
    fprintf(stderr, "the expression failed: %s\n", error->message);
    g_error_free(error);
  } else {
    char *text = jsc_value_to_string(value);
    printf("%s\n", text);
    g_free(text);
    g_object_unref(value);
    status = 0;
  }
  gtk_main_quit();
}

static void loaded(WebKitWebView *view, WebKitLoadEvent event, gpointer user_data) {
  (void)user_data;
  if (event != WEBKIT_LOAD_FINISHED) return;
  webkit_web_view_evaluate_javascript(view, expression, -1, NULL, NULL, NULL, answered, NULL);
}

static void web_process_ended(WebKitWebView *view, WebKitWebProcessTerminationReason reason, gpointer user_data) {
  (void)view;
  (void)user_data;
  fprintf(stderr, "the web process ended (%s)\n", reason == WEBKIT_WEB_PROCESS_CRASHED ? "crashed" : "killed");
  gtk_main_quit();
}

int main(int argc, char **argv) {
  if (argc != 3 && argc != 5) {
    fprintf(stderr, "usage: %s PAGE.html EXPRESSION [MODULE_FOLDER ORIGIN]\n", argv[0]);
    return 2;
  }
  gtk_init(&argc, &argv);
  expression = argv[2];
  /* The app's memory budget for its web process (src/shell/gtk/web_context.cpp). */
  WebKitMemoryPressureSettings *memory = webkit_memory_pressure_settings_new();
  webkit_memory_pressure_settings_set_memory_limit(memory, 192);
  webkit_memory_pressure_settings_set_conservative_threshold(memory, 0.30);
  webkit_memory_pressure_settings_set_poll_interval(memory, 30.0);
  WebKitWebContext *context = g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "memory-pressure-settings", memory, NULL);
  webkit_memory_pressure_settings_free(memory);
  if (argc == 5) {
    webkit_web_context_set_web_extensions_directory(context, argv[3]);
    webkit_web_context_set_web_extensions_initialization_user_data(context, g_variant_new_string(argv[4]));
  }

  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1440, 900);
  GtkWidget *view = webkit_web_view_new_with_context(context);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(view, "load-changed", G_CALLBACK(loaded), NULL);
  g_signal_connect(view, "web-process-terminated", G_CALLBACK(web_process_ended), NULL);
  char *uri = g_filename_to_uri(argv[1], NULL, NULL);
  if (uri == NULL) return 2;
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), uri);
  g_free(uri);
  gtk_widget_show_all(window);
  gtk_main();
  return status;
}
