// Pieces of the update tests: a whole-tree digest, an installation of the old build, a new build and
// the environment every helper run gets.
#pragma once
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "lc_support.h"

namespace lc {

// Every entry below dir (links not followed) as "kind mode bytes" by relative path; the update
// folder is left out unless asked for.
inline void tree_walk(const std::string &dir, const std::string &prefix, bool with_update,
                      std::map<std::string, std::string> *out) {
    DIR *d = opendir(dir.c_str());
    if (!d) return;
    std::vector<std::string> names;
    while (struct dirent *e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.emplace_back(e->d_name);
    closedir(d);
    for (const std::string &n : names) {
        std::string rel = prefix.empty() ? n : prefix + "/" + n;
        if (!with_update && rel == "update") continue;
        std::string p = dir + "/" + n;
        struct stat st;
        if (lstat(p.c_str(), &st) != 0) continue;
        char mode[16];
        std::snprintf(mode, sizeof mode, "%o", st.st_mode & 0777);
        if (S_ISDIR(st.st_mode)) {
            (*out)[rel] = "dir";
            tree_walk(p, rel, with_update, out);
        } else if (S_ISLNK(st.st_mode)) {
            char buf[4096];
            ssize_t k = readlink(p.c_str(), buf, sizeof buf);
            (*out)[rel] = "link " + std::string(buf, k > 0 ? static_cast<size_t>(k) : 0);
        } else {
            // Small files by their bytes, big ones (programs) by size and hash.
            std::string bytes = file_text(p);
            if (bytes.size() > 64)
                bytes = std::to_string(bytes.size()) + "#" + std::to_string(std::hash<std::string>()(bytes));
            (*out)[rel] = std::string("file ") + mode + " " + bytes;
        }
    }
}

inline std::map<std::string, std::string> tree(const std::string &dir, bool with_update = false) {
    std::map<std::string, std::string> out;
    tree_walk(dir, "", with_update, &out);
    return out;
}

inline std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> out;
    size_t p = 0;
    while (p < text.size()) {
        size_t e = text.find('\n', p);
        if (e == std::string::npos) e = text.size();
        out.push_back(text.substr(p, e - p));
        p = e + 1;
    }
    return out;
}

inline bool contains(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
}

}  // namespace lc
