# Sourced by the scripts that drive a program's window on an X server: where the window
# description puts the window and its drawing area (WindowPlaces.h beside this file gives the
# same to the C++ tests). With no window manager nothing moves the window, and the program's
# X window is exactly its client area.
CLIENT_X=558 CLIENT_Y=134 CLIENT_W=924 CLIENT_H=534
# The drawing area Image1, in client pixels.
IMAGE_X=296 IMAGE_Y=24 IMAGE_W=608 IMAGE_H=496
