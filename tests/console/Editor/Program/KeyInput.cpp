// Test tool: types key combinations into the program's main window on the X server, as a
// user at the keyboard would. Arguments are combinations such as "Alt+o", "Return" or
// "Control+q"; the window that is given the keyboard is the largest one on the screen.
// X's test extension is loaded at run time, so the tool needs only its library.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using tFakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);

Window LargestWindow(Display* display)
{
    Window root = DefaultRootWindow(display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    Window best = 0;
    long bestArea = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count; ++i)
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        const long area = static_cast<long>(attributes.width) * attributes.height;
        if (area > bestArea)
        {
            bestArea = area;
            best = children[i];
        }
    }
    if (children)
        XFree(children);
    return best;
}

std::vector<std::string> Split(const std::string& combination)
{
    std::vector<std::string> keys;
    size_t start = 0;
    for (;;)
    {
        const size_t plus = combination.find('+', start);
        keys.push_back(combination.substr(start, plus == std::string::npos ? std::string::npos : plus - start));
        if (plus == std::string::npos)
            return keys;
        start = plus + 1;
    }
}

KeyCode Code(Display* display, const std::string& name)
{
    std::string symbol = name;
    if (name == "Alt" || name == "Control" || name == "Shift")
        symbol = name + "_L";
    const KeySym keysym = XStringToKeysym(symbol.c_str());
    return keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
}
} // namespace

int main(int argc, char** argv)
{
    void* library = dlopen("libXtst.so.6", RTLD_NOW);
    auto fakeKey = library ? reinterpret_cast<tFakeKey>(dlsym(library, "XTestFakeKeyEvent")) : nullptr;
    Display* display = XOpenDisplay(nullptr);
    if (!fakeKey || !display)
    {
        std::fprintf(stderr, "no X display or no X test extension\n");
        return 2;
    }
    const Window window = LargestWindow(display);
    if (!window)
        return 3;
    XRaiseWindow(display, window);
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    for (int i = 1; i < argc; ++i)
    {
        std::vector<KeyCode> codes;
        for (const std::string& key : Split(argv[i]))
        {
            const KeyCode code = Code(display, key);
            if (!code)
            {
                std::fprintf(stderr, "unknown key %s\n", key.c_str());
                return 4;
            }
            codes.push_back(code);
        }
        for (KeyCode code : codes)
            fakeKey(display, code, True, 0);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            fakeKey(display, *it, False, 0);
        XSync(display, False);
        usleep(100000);
    }
    XCloseDisplay(display);
    return 0;
}
