#include "update/bv_version.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <jansson.h>

#include "platform/fs/bv_fs.h"
#include "update/bv_net.h"

namespace {

constexpr size_t kPathMax = 4096;
// The record is one short line; a game text that would not fit is refused rather than cut.
constexpr size_t kLineMax = 128;

// The game text goes into a JSON string: quotes, backslashes and control bytes are escaped, so a
// version text (digits and dots) is written unchanged and nothing else can break the line.
std::string json_escaped(const char *s) {
    std::string out;
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(s); *p; ++p) {
        if (*p == '"' || *p == '\\') {
            out += '\\';
            out += static_cast<char>(*p);
        } else if (*p < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", *p);
            out += buf;
        } else {
            out += static_cast<char>(*p);
        }
    }
    return out;
}

}  // namespace

int bv_version_json_read(const char *folder, char *game, size_t game_size, int *pack) {
    char path[kPathMax];
    if (!bv_fs_join(path, sizeof path, folder, "version.json")) return 0;
    char *text = bv_fs_load(path, BV_FS_MAX_RECORD, nullptr);
    if (!text) return 0;
    if (game && game_size > 0) game[0] = 0;
    if (pack) *pack = -1;
    json_error_t e;
    json_t *root = json_loads(text, 0, &e);
    int found = 0;
    if (json_is_object(root)) {
        const json_t *g = json_object_get(root, "game");
        if (json_is_string(g) && game && game_size > 0) {
            std::snprintf(game, game_size, "%s", json_string_value(g));
            found = 1;
        }
        // A pack version is a whole number from 0 that fits an int; anything else is none.
        const json_t *p = json_object_get(root, "pack");
        if (pack && json_is_integer(p) && json_integer_value(p) >= 0 && json_integer_value(p) <= INT_MAX)
            *pack = (int)json_integer_value(p);
    }
    json_decref(root);
    std::free(text);
    return found;
}

int bv_version_json_write(const char *folder, const char *game, int pack) {
    if (!game) return 0;
    char path[kPathMax];
    if (!bv_fs_join(path, sizeof path, folder, "version.json")) return 0;
    std::string g = json_escaped(game);
    char line[kLineMax];
    int n = pack >= 0 ? std::snprintf(line, sizeof line, "{\"game\":\"%s\",\"pack\":%d}\n", g.c_str(), pack)
                      : std::snprintf(line, sizeof line, "{\"game\":\"%s\",\"pack\":null}\n", g.c_str());
    if (n < 0 || static_cast<size_t>(n) >= sizeof line) {
        std::fprintf(stderr, "[update] version.json: game version text too long, not written\n");
        return 0;
    }
    return bv_fs_save(path, line, static_cast<size_t>(n));
}

int bv_bvp_header(const char *path, int *version) {
    if (!path) return 0;
    int fd = bv_fs_open_regular(path);
    if (fd < 0) return 0;
    unsigned char h[96];
    size_t got = 0;
    while (got < sizeof h) {
        ssize_t r = read(fd, h + got, sizeof h - got);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    close(fd);
    if (got != sizeof h || std::memcmp(h, "BVPK", 4) != 0) return 0;
    if (version) {
        uint32_t v = static_cast<uint32_t>(h[8]) | (static_cast<uint32_t>(h[9]) << 8) |
                     (static_cast<uint32_t>(h[10]) << 16) | (static_cast<uint32_t>(h[11]) << 24);
        *version = static_cast<int>(v);
    }
    return 1;
}
