// The windows on the X server, as xwininfo and xprop (x11-utils) print them: for tests that wait for a
// window of a program they started to show.
#pragma once
#include <sys/types.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/temp_dir.h"

namespace xw {

// The parent of a process, or 0.
inline pid_t parent_of(pid_t pid) {
    std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
    size_t close = stat.rfind(')');
    int ppid = 0;
    char state = 0;
    if (close == std::string::npos || sscanf(stat.c_str() + close + 1, " %c %d", &state, &ppid) != 2)
        return 0;
    return (pid_t)ppid;
}

// What a command prints on its standard output.
inline std::string output_of(const std::string &command) {
    std::string out;
    FILE *f = popen(command.c_str(), "r");
    if (!f) return out;
    char buf[4096];
    for (size_t n; (n = fread(buf, 1, sizeof buf, f)) > 0;) out.append(buf, n);
    pclose(f);
    return out;
}

// The ids of the X windows whose title is title.
inline std::vector<std::string> windows_titled(const std::string &title) {
    std::vector<std::string> ids;
    const std::string quoted = "\"" + title + "\"",
                      tree = output_of("/usr/bin/xwininfo -root -tree 2>/dev/null");
    for (size_t at = 0; at < tree.size();) {
        size_t end = tree.find('\n', at);
        if (end == std::string::npos) end = tree.size();
        std::string l = tree.substr(at, end - at);
        at = end + 1;
        size_t id = l.find("0x");
        if (id != std::string::npos && l.find(quoted, id) != std::string::npos)
            ids.push_back(l.substr(id, l.find(' ', id) - id));
    }
    return ids;
}

// A window's _NET_WM_PID (the process that says it owns the window), or 0 where it names none (SDL's
// own message box sets none).
inline pid_t window_pid(const std::string &id) {
    std::string props = output_of("/usr/bin/xprop -id " + id + " _NET_WM_PID 2>/dev/null");
    size_t at = props.find("_NET_WM_PID(CARDINAL) = ");
    return at == std::string::npos ? 0 : (pid_t)atoi(props.c_str() + at + 24);
}

// A window's WM_CLASS as xprop prints it ("name", "class"), or "" for a window without one.
inline std::string window_class(const std::string &id) {
    std::string props = output_of("/usr/bin/xprop -id " + id + " WM_CLASS 2>/dev/null");
    size_t eq = props.find("WM_CLASS(STRING) = ");
    return eq == std::string::npos ? "" : props.substr(eq + 19, props.find('\n', eq) - eq - 19);
}

// Whether the window shows on the screen (mapped, and its parents too).
inline bool window_viewable(const std::string &id) {
    return output_of("/usr/bin/xwininfo -id " + id + " 2>/dev/null").find("Map State: IsViewable") !=
           std::string::npos;
}

// Asks done again and again until it answers true, for up to a minute (a loaded machine can take many
// seconds to start a program and show its window); what done answered last.
inline bool within_a_minute(const std::function<bool()> &done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace xw
