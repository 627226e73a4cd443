// Asks a top-level window to close the way a window manager does: a WM_DELETE_WINDOW client
// message. The xdotool on Debian 12 only offers XDestroyWindow, which no application sees as a
// close request.
//
// Usage: close_window WINDOW_ID   (decimal, or hexadecimal with 0x)

#include <X11/Xlib.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

bool XRequestFailed = false;

int RecordError(Display* display, XErrorEvent* error) {
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "close_window: X error: %s\n", text);
    XRequestFailed = true;
    return 0;
}

bool ParseWindow(const char* text, Window& window) {
    char* end = nullptr;
    errno = 0;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (errno != 0 || end == text || *end != '\0' || value == 0) {
        return false;
    }
    window = value;
    return true;
}

// A client that does not list the protocol would ignore the message; say so rather than wait.
bool AcceptsDelete(Display* display, Window window, Atom deleteWindow) {
    Atom* protocols = nullptr;
    int count = 0;
    if (XGetWMProtocols(display, window, &protocols, &count) == 0) {
        return false;
    }
    bool found = false;
    for (int index = 0; index < count; ++index) {
        found = found || protocols[index] == deleteWindow;
    }
    XFree(protocols);
    return found;
}

} // namespace

int main(int argc, char* argv[]) {
    Window window = 0;
    if (argc != 2 || !ParseWindow(argv[1], window)) {
        std::fprintf(stderr, "usage: close_window WINDOW_ID\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "close_window: cannot open display '%s'\n", XDisplayName(nullptr));
        return 1;
    }
    XSetErrorHandler(RecordError);

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    if (!AcceptsDelete(display, window, deleteWindow)) {
        std::fprintf(stderr, "close_window: expected window 0x%lx to list WM_DELETE_WINDOW\n",
                     window);
        XCloseDisplay(display);
        return 1;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(deleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return XRequestFailed ? 1 : 0;
}
