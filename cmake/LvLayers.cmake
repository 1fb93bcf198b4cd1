# The native modules (folders under src/) in their layers, lowest first, and within a layer lowest
# first. A module includes headers only of itself and of the modules before it in this list, never
# upward: the native-layers test (cmake/LvCheckLayers.cmake) reads every #include under src/
# against it and fails on an upward one or on a folder missing here. The build adds the modules in
# this order too.
set(LV_LAYERS
  # Foundations: helpers, the task runtime, settings and the desktop's system calls.
  util runtime config platform
  # The command boundary and the logs that record what crosses it.
  commands diag
  # The desktop shell, the game's window, and the release self-test that drives the shell.
  shell game_window smoke
  # Services: the archive, the game client link, voice-chat presence, updates.
  store lcu discord updater
  # Features: the running game's feed, desktop actions, the HUD and the app's windows.
  live desktop hud windows
  # The application that wires them.
  app)
