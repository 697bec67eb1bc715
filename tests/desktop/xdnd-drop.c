/* xdnd-drop WINDOW X Y URI-LIST: drops files on a window as a file manager does, through the X
 * drag-and-drop protocol (XDND, version 5): enter with the type text/uri-list, a position at
 * the root coordinates (X, Y), the drop once the window has answered, the list served when the
 * window asks for it. Prints the window's answer: "accepted" or "refused" (its status), then
 * "finished" when it reports the drop done. Exit status 0 when the drop was accepted and
 * finished, 1 when it was refused, 2 on an error or after 10 s without an answer. */
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <xcb/xcb.h>

static xcb_connection_t* connection;

static xcb_atom_t Atom(const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, (uint16_t)strlen(name), name), NULL);
  xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  free(reply);
  return atom;
}

static void Send(xcb_window_t target, xcb_atom_t type, uint32_t d0, uint32_t d1, uint32_t d2, uint32_t d3, uint32_t d4) {
  xcb_client_message_event_t message = {0};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = target;
  message.type = type;
  uint32_t data[5] = {d0, d1, d2, d3, d4};
  memcpy(message.data.data32, data, sizeof data);
  xcb_send_event(connection, 0, target, XCB_EVENT_MASK_NO_EVENT, (const char*)&message);
  xcb_flush(connection);
}

/* The next event, or NULL after the time is up. */
static xcb_generic_event_t* NextEvent(int milliseconds) {
  xcb_generic_event_t* event = xcb_poll_for_event(connection);
  while (!event && milliseconds > 0) {
    struct pollfd fd = {xcb_get_file_descriptor(connection), POLLIN, 0};
    poll(&fd, 1, 100);
    milliseconds -= 100;
    event = xcb_poll_for_event(connection);
  }
  return event;
}

int main(int argc, char** argv) {
  if (argc != 5) {
    fprintf(stderr, "usage: xdnd-drop WINDOW X Y URI-LIST\n");
    return 2;
  }
  const xcb_window_t target = (xcb_window_t)strtoul(argv[1], NULL, 0);
  const uint32_t x = (uint32_t)atoi(argv[2]), y = (uint32_t)atoi(argv[3]);
  const char* uris = argv[4];
  int screen_number = 0;
  connection = xcb_connect(NULL, &screen_number);
  if (xcb_connection_has_error(connection)) {
    fprintf(stderr, "xdnd-drop: cannot open the display\n");
    return 2;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_window_t source = xcb_generate_id(connection);
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, source, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, NULL);
  const xcb_atom_t selection = Atom("XdndSelection"), uri_list = Atom("text/uri-list"), copy = Atom("XdndActionCopy");
  xcb_set_selection_owner(connection, source, selection, XCB_CURRENT_TIME);

  Send(target, Atom("XdndEnter"), source, 5u << 24, uri_list, XCB_ATOM_NONE, XCB_ATOM_NONE);
  Send(target, Atom("XdndPosition"), source, 0, (x << 16) | y, XCB_CURRENT_TIME, copy);
  const xcb_atom_t status = Atom("XdndStatus"), finished = Atom("XdndFinished");
  int answered = 0, accepted = 0;
  for (xcb_generic_event_t* event; (event = NextEvent(10000)) != NULL; free(event)) {
    const uint8_t kind = event->response_type & 0x7F;
    if (kind == XCB_CLIENT_MESSAGE) {
      const xcb_client_message_event_t* message = (const xcb_client_message_event_t*)event;
      if (message->type == status && !answered) {
        answered = 1;
        accepted = message->data.data32[1] & 1;
        printf("%s\n", accepted ? "accepted" : "refused");
        fflush(stdout);
        if (!accepted) {
          Send(target, Atom("XdndLeave"), source, 0, 0, 0, 0);
          free(event);
          return 1;
        }
        Send(target, Atom("XdndDrop"), source, 0, XCB_CURRENT_TIME, 0, 0);
      } else if (message->type == finished) {
        printf("finished\n");
        free(event);
        return 0;
      }
    } else if (kind == XCB_SELECTION_REQUEST) {
      /* The window asks for the dropped list: written on its property, then announced. */
      const xcb_selection_request_event_t* request = (const xcb_selection_request_event_t*)event;
      xcb_selection_notify_event_t notify = {0};
      notify.response_type = XCB_SELECTION_NOTIFY;
      notify.time = request->time;
      notify.requestor = request->requestor;
      notify.selection = request->selection;
      notify.target = request->target;
      notify.property = XCB_ATOM_NONE;
      if (request->target == uri_list) {
        const xcb_atom_t property = request->property ? request->property : request->target;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request->requestor, property, uri_list, 8,
                            (uint32_t)strlen(uris), uris);
        notify.property = property;
      }
      xcb_send_event(connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT, (const char*)&notify);
      xcb_flush(connection);
    }
  }
  fprintf(stderr, "xdnd-drop: no %s from the window within 10 s\n", answered ? "XdndFinished" : "XdndStatus");
  return 2;
}
