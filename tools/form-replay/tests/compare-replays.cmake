# Plays tour.actions with form-replay and tour.canvas with canvas-replay and requires the two
# pictures to be the same, byte for byte.
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(run IN ITEMS "${FORM_REPLAY};tour.actions;tour-form.ppm" "${CANVAS_REPLAY};tour.canvas;tour-canvas.ppm")
  list(GET run 0 tool)
  list(GET run 1 script)
  list(GET run 2 picture)
  execute_process(COMMAND ${tool} ${SOURCE_DIR}/${script} ${WORK_DIR}/${picture}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${tool} ${script} failed (${rc}): ${err}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/tour-form.ppm ${WORK_DIR}/tour-canvas.ppm
                RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
  message(FATAL_ERROR "the window's picture differs from the canvas operations' picture: "
                      "${WORK_DIR}/tour-form.ppm, ${WORK_DIR}/tour-canvas.ppm")
endif()
