# The tests of the code every build compiles, registered once for each build that runs tests: the native build's
# (tests/CMakeLists.txt, plimzo_test) and the Windows build's under Wine (tests/windows/unit, plimzo_windows_test).
# plimzo_shared_tests(REGISTER): REGISTER(NAME SOURCE) makes each test's program and lists its tests.
function(plimzo_shared_tests register)
  set(tests ${PROJECT_SOURCE_DIR}/tests)
  # The rules, played on the headless window with their saves in memory, and the million-turn soak's shorter run.
  foreach(name IN ITEMS puzzle presentation reels scoring turn soak)
    cmake_language(CALL ${register} ${name}_test ${tests}/game/${name}_test.cpp)
  endforeach()
  # What the rules tell their listeners, heard whole.
  cmake_language(CALL ${register} listener_test ${tests}/game/listener_test.cpp)
  target_link_libraries(listener_test PRIVATE plimzo_speech)
  # The spoken names and the sentences every front end's voice says; the desktops' voices' own thread and queue.
  cmake_language(CALL ${register} sentences_test ${tests}/ui/speech/sentences_test.cpp)
  target_link_libraries(sentences_test PRIVATE plimzo_speech plimzo_symbol_names plimzo_language)
  cmake_language(CALL ${register} speaking_thread_test ${tests}/ui/speech/speaking_thread_test.cpp)
  target_link_libraries(speaking_thread_test PRIVATE plimzo_speaking_thread)
  # What a press on Form1 means given what came before, without a window; what the controls read as.
  cmake_language(CALL ${register} form_input_test ${tests}/ui/input/form_input_test.cpp)
  target_link_libraries(form_input_test PRIVATE plimzo_form_input)
  cmake_language(CALL ${register} control_names_test ${tests}/ui/controls/control_names_test.cpp)
  target_link_libraries(control_names_test PRIVATE plimzo_control_names)
  # The desktops' save store's rules, on a scripted file.
  if(TARGET plimzo_save_file)
    cmake_language(CALL ${register} save_file_store_test ${tests}/save/save_file_store_test.cpp)
    target_link_libraries(save_file_store_test PRIVATE plimzo_save)
  endif()
  # The run every front end shares and its storing on change, on the headless window with seams of the test's own
  # (what is told, what ends the game from outside); the factors the desktops choose their scale from.
  if(PLIMZO_WINDOW)
    cmake_language(CALL ${register} play_test ${tests}/app/play_test.cpp)
    target_link_libraries(play_test PRIVATE plimzo_play plimzo_save)
    cmake_language(CALL ${register} store_on_change_test ${tests}/app/store_on_change_test.cpp)
    target_link_libraries(store_on_change_test PRIVATE plimzo_front_end)
    cmake_language(CALL ${register} scale_factors_test ${tests}/app/scale_factors_test.cpp)
    target_link_libraries(scale_factors_test PRIVATE plimzo_front_end)
  endif()
endfunction()
