# Runs canvas-replay on tests/pixels.canvas and checks known pixels of the PPM, then checks
# that a bad line exits with status 2 and names its line number.
file(MAKE_DIRECTORY ${WORK_DIR})
set(out ${WORK_DIR}/pixels.ppm)
execute_process(COMMAND ${TOOL} ${SOURCE_DIR}/pixels.canvas ${out} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "canvas-replay failed (${rc}): ${err}")
endif()

set(header "P6\n608 496\n255\n")
string(LENGTH "${header}" header_length)
file(READ ${out} head LIMIT ${header_length})
if(NOT head STREQUAL header)
  message(FATAL_ERROR "unexpected PPM header: ${head}")
endif()
file(SIZE ${out} size)
math(EXPR expected "${header_length} + 608 * 496 * 3")
if(NOT size EQUAL expected)
  message(FATAL_ERROR "PPM has ${size} bytes, expected ${expected}")
endif()

function(expect_pixel x y rgb)
  math(EXPR offset "${header_length} + (${y} * 608 + ${x}) * 3")
  file(READ ${out} got OFFSET ${offset} LIMIT 3 HEX)
  if(NOT got STREQUAL rgb)
    message(SEND_ERROR "pixel (${x}, ${y}) is ${got}, expected ${rgb}")
  endif()
endfunction()

expect_pixel(10 10 ff0000)   # line start
expect_pixel(19 10 ff0000)   # last pixel of the line
expect_pixel(20 10 000000)   # end point left out
expect_pixel(30 30 ff0000)   # rectangle corner
expect_pixel(39 39 ff0000)   # opposite corner: right column and bottom row excluded
expect_pixel(40 40 000000)
expect_pixel(35 35 00ff00)   # inside
expect_pixel(100 100 00ff00) # fillrect
expect_pixel(109 109 00ff00)
expect_pixel(110 110 000000)
expect_pixel(0 0 000000)     # restored over the blue fill
expect_pixel(607 495 000000)
expect_pixel(200 203 ff00ff) # hatch row 3
expect_pixel(215 211 ff00ff)
expect_pixel(200 204 000000) # between the hatch lines
expect_pixel(300 300 ffffff) # system colour
expect_pixel(300 309 ffffff)
expect_pixel(300 310 000000)

execute_process(COMMAND ${TOOL} ${SOURCE_DIR}/bad-line.canvas ${WORK_DIR}/bad.ppm
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
  message(FATAL_ERROR "bad line: exit status ${rc}, expected 2")
endif()
if(NOT err MATCHES "bad-line.canvas:4: ")
  message(FATAL_ERROR "bad line: message does not name line 4: ${err}")
endif()
