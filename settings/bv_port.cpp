// port.cfg: UTF-8 "key=value" lines named after the fields of bv_port_settings.
#include "settings/bv_port.h"

#include "platform/fs/bv_fs.h"
#include "platform/text/bv_text.h"

#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

bv_port_settings bv_port;

static char bv_port_saves[512] = "saves";
static char bv_port_file[600] = "saves/port.cfg";
// The writer's temporary files beside it: hidden, with a marker of the program's own, so that no name
// a player gives a file is ever taken for one (bv_fs_write_atomic adds "." and six letters or digits).
static const char bv_port_tmp_leaf[] = ".port.cfg.bvtmp";
static char bv_port_tmp[600] = "saves/.port.cfg.bvtmp";
static bool bv_port_mark;
static int32_t bv_port_override;

struct bv_port_int_field {
    const char *key;
    size_t offset;
    int32_t lo, hi;
};
static const bv_port_int_field bv_port_ints[] = {
    {"scale", offsetof(bv_port_settings, scale), 1, 10},
    {"resolution", offsetof(bv_port_settings, resolution), 0, 7},
    {"widescreen", offsetof(bv_port_settings, widescreen), 0, 2},
    {"language", offsetof(bv_port_settings, language), 0, 5},
    {"hd_textures", offsetof(bv_port_settings, hd_textures), 0, 1},
    {"hd_text", offsetof(bv_port_settings, hd_text), 0, 1},
    {"hd_characters", offsetof(bv_port_settings, hd_characters), 0, 1},
    {"fullscreen", offsetof(bv_port_settings, fullscreen), 0, 1},
    {"vsync", offsetof(bv_port_settings, vsync), 0, 1},
};
struct bv_port_name_field {
    const char *key;
    size_t offset;
};
static const bv_port_name_field bv_port_names[] = {
    {"tex_sprites", offsetof(bv_port_settings, tex_sprites)},
    {"tex_tiles", offsetof(bv_port_settings, tex_tiles)},
    {"tex_portraits", offsetof(bv_port_settings, tex_portraits)},
    {"tex_font", offsetof(bv_port_settings, tex_font)},
    {"tex_font_menu", offsetof(bv_port_settings, tex_font_menu)},
};

static int32_t *bv_port_int(bv_port_settings *s, const bv_port_int_field &f) {
    return (int32_t *)((char *)s + f.offset);
}
static char *bv_port_name(bv_port_settings *s, const bv_port_name_field &f) {
    return (char *)s + f.offset;
}

int32_t bv_port_language_from_locale(const char *loc) {
    if (!loc || !loc[0] || !loc[1]) return 0;
    if (loc[2] && loc[2] != '_' && loc[2] != '.' && loc[2] != '-' && loc[2] != '@') return 0;
    char a = (char)(loc[0] | 0x20), b = (char)(loc[1] | 0x20);
    if (a == 'e' && b == 's') return 1;
    if (a == 'f' && b == 'r') return 2;
    if (a == 'd' && b == 'e') return 3;
    if (a == 'i' && b == 't') return 4;
    return 0;
}

int32_t bv_port_system_language(void) {
    const char *vars[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    for (const char *v : vars) {
        const char *s = getenv(v);
        if (s && *s) return bv_port_language_from_locale(s);
    }
    return 0;
}

void bv_port_defaults(bv_port_settings *s) {
    memset(s, 0, sizeof *s);
    s->resolution = 2;
    s->scale = bv_res_scale(2);
    s->widescreen = 0;
    s->language = bv_port_system_language();
    s->hd_textures = 1;
    s->hd_text = 1;
    s->hd_characters = 1;
    s->fullscreen = 0;
    s->vsync = 1;
}

void bv_port_clamp(bv_port_settings *s) {
    for (const bv_port_int_field &f : bv_port_ints) {
        int32_t *v = bv_port_int(s, f);
        if (*v < f.lo) *v = f.lo;
        if (*v > f.hi) *v = f.hi;
    }
    for (const bv_port_name_field &f : bv_port_names) {
        char *n = bv_port_name(s, f);
        n[BV_PORT_NAME_MAX - 1] = 0;
        // A line break in a name would end its line in port.cfg and start another key there; the
        // reader refuses such names, so the writer does not keep them either.
        for (const char *q = n; *q; ++q)
            if ((unsigned char)*q < 0x20 || *q == 0x7F) {
                n[0] = 0;
                break;
            }
    }
}

// True when the bytes are UTF-8 (overlong forms, surrogates and values past U+10FFFF are not).
static bool bv_utf8_valid(const unsigned char *p, size_t n) {
    size_t i = 0;
    while (i < n) {
        unsigned c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        size_t k;
        unsigned min;
        if ((c & 0xE0) == 0xC0)
            k = 1, min = 0x80, c &= 0x1F;
        else if ((c & 0xF0) == 0xE0)
            k = 2, min = 0x800, c &= 0x0F;
        else if ((c & 0xF8) == 0xF0)
            k = 3, min = 0x10000, c &= 0x07;
        else
            return false;
        if (i + k >= n) return false;
        for (size_t j = 1; j <= k; ++j) {
            if (i + j >= n || (p[i + j] & 0xC0) != 0x80) return false;
            c = c << 6 | (p[i + j] & 0x3F);
        }
        if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += k + 1;
    }
    return true;
}

static void bv_trim(const char **b, const char **e) {
    while (*b < *e && (**b == ' ' || **b == '\t')) ++*b;
    while (*e > *b && ((*e)[-1] == ' ' || (*e)[-1] == '\t' || (*e)[-1] == '\r')) --*e;
}

// Parses a decimal integer that fills [b, e); false for anything else.
static bool bv_parse_i32(const char *b, const char *e, int32_t *out) {
    char buf[32];
    size_t n = (size_t)(e - b);
    if (n == 0 || n >= sizeof buf) return false;
    memcpy(buf, b, n);
    buf[n] = 0;
    char *end = nullptr;
    long long v = strtoll(buf, &end, 10);
    if (end != buf + n || buf[0] == ' ' || buf[0] == '+') return false;
    // Out of range either way: the nearer end, so the clamp that follows gives the field's limit.
    if (v > INT32_MAX) v = INT32_MAX;
    if (v < INT32_MIN) v = INT32_MIN;
    *out = (int32_t)v;
    return true;
}

// Bad lines beyond this many are counted, not each named: a broken file must not flood the log.
constexpr int BV_PORT_LINES_SAID = 20;

// One line on stderr for an ignored line of port.cfg (the first BV_PORT_LINES_SAID of them), counted
// in *ignored.
static void bv_port_ignored(const std::string &source, int line, int *ignored, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
static void bv_port_ignored(const std::string &source, int line, int *ignored, const char *fmt, ...) {
    if (++*ignored > BV_PORT_LINES_SAID) return;
    fprintf(stderr, "[hle] %s:%d: ", source.c_str(), line);
    va_list ap;
    va_start(ap, fmt);
    vfprintf(stderr, fmt, ap);
    va_end(ap);
    fputc('\n', stderr);
}

int bv_port_parse(const char *text, size_t len, bv_port_settings *s, const char *source) {
    const std::string shown = bv_text_shown(source ? source : "port.cfg");
    int ignored = 0;
    const char *p = text, *end = text + len;
    // A byte-order mark is allowed at the very start.
    if (len >= 3 && (unsigned char)p[0] == 0xEF && (unsigned char)p[1] == 0xBB && (unsigned char)p[2] == 0xBF)
        p += 3;
    int line = 0;
    while (p < end) {
        const char *nl = (const char *)memchr(p, '\n', (size_t)(end - p));
        const char *le = nl ? nl : end;
        ++line;
        const char *b = p, *e = le;
        p = nl ? nl + 1 : end;
        // Each line stands alone (no UTF-8 sequence holds a line feed byte): a bad byte, also in a
        // comment, costs that line only.
        if (memchr(b, 0, (size_t)(e - b))) {
            bv_port_ignored(shown, line, &ignored, "holds a zero byte; ignored");
            continue;
        }
        if (!bv_utf8_valid((const unsigned char *)b, (size_t)(e - b))) {
            bv_port_ignored(shown, line, &ignored, "not UTF-8 text; ignored");
            continue;
        }
        bv_trim(&b, &e);
        if (b == e || *b == '#' || *b == ';') continue;
        const char *eq = (const char *)memchr(b, '=', (size_t)(e - b));
        if (!eq) {
            bv_port_ignored(shown, line, &ignored, "not a key=value line; ignored");
            continue;
        }
        const char *kb = b, *ke = eq, *vb = eq + 1, *ve = e;
        bv_trim(&kb, &ke);
        bv_trim(&vb, &ve);
        size_t kn = (size_t)(ke - kb);
        bool known = false;
        for (const bv_port_int_field &f : bv_port_ints) {
            if (strlen(f.key) != kn || memcmp(f.key, kb, kn)) continue;
            known = true;
            int32_t v;
            if (!bv_parse_i32(vb, ve, &v)) {
                bv_port_ignored(shown, line, &ignored, "%s is not a number; kept %d", f.key,
                                *bv_port_int(s, f));
                break;
            }
            if (v < f.lo) v = f.lo;
            if (v > f.hi) v = f.hi;
            *bv_port_int(s, f) = v;
            break;
        }
        if (known) continue;
        for (const bv_port_name_field &f : bv_port_names) {
            if (strlen(f.key) != kn || memcmp(f.key, kb, kn)) continue;
            known = true;
            size_t vn = (size_t)(ve - vb);
            bool ctl = false;
            for (const char *q = vb; q < ve; ++q)
                if ((unsigned char)*q < 0x20 || *q == 0x7F) ctl = true;
            if (vn >= BV_PORT_NAME_MAX || ctl) {
                bv_port_ignored(shown, line, &ignored, "%s is too long or holds control characters; ignored",
                                f.key);
                break;
            }
            memcpy(bv_port_name(s, f), vb, vn);
            bv_port_name(s, f)[vn] = 0;
            break;
        }
        // Unknown keys are ignored without a word: newer or older versions may have written them.
    }
    if (ignored > BV_PORT_LINES_SAID)
        fprintf(stderr, "[hle] %s: %d more bad lines ignored\n", shown.c_str(), ignored - BV_PORT_LINES_SAID);
    return ignored;
}

int bv_port_format(const bv_port_settings *s, char *out, size_t size) {
    size_t n = 0;
    int k = snprintf(out, size, "# Brimvale settings (UTF-8, key=value)\n");
    if (k < 0 || (size_t)k >= size) return -1;
    n = (size_t)k;
    for (const bv_port_int_field &f : bv_port_ints) {
        k = snprintf(out + n, size - n, "%s=%d\n", f.key, *(const int32_t *)((const char *)s + f.offset));
        if (k < 0 || (size_t)k >= size - n) return -1;
        n += (size_t)k;
    }
    for (const bv_port_name_field &f : bv_port_names) {
        const char *v = (const char *)s + f.offset;
        k = snprintf(out + n, size - n, "%s=%.*s\n", f.key, BV_PORT_NAME_MAX - 1, v);
        if (k < 0 || (size_t)k >= size - n) return -1;
        n += (size_t)k;
    }
    return (int)n;
}

void bv_port_set_saves_dir(const char *dir) {
    snprintf(bv_port_saves, sizeof bv_port_saves, "%s", dir && *dir ? dir : "saves");
    snprintf(bv_port_file, sizeof bv_port_file, "%s/port.cfg", bv_port_saves);
    snprintf(bv_port_tmp, sizeof bv_port_tmp, "%s/%s", bv_port_saves, bv_port_tmp_leaf);
}
const char *bv_port_saves_dir(void) {
    return bv_port_saves;
}
const char *bv_port_path(void) {
    return bv_port_file;
}

// Reads at most limit bytes of the regular file at path into text. 0 when that was the whole file, 1
// when there is more (text holds the first limit bytes), -1 with errno when it cannot be read.
static int bv_port_read(const char *path, size_t limit, std::string *text) {
    int fd = bv_fs_open_regular(path);
    if (fd < 0) return -1;
    text->clear();
    char buf[65536];
    while (text->size() <= limit) {
        const size_t want = std::min(sizeof buf, limit + 1 - text->size());
        ssize_t n = read(fd, buf, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            close(fd);
            errno = e;
            return -1;
        }
        if (n == 0) break;
        text->append(buf, (size_t)n);
    }
    close(fd);
    if (text->size() <= limit) return 0;
    text->resize(limit);
    return 1;
}

// Renames port.cfg aside to "port.cfg.<kind>" (or "port.cfg.<kind>.2" and on, never over an earlier
// copy), so that the new file written later does not take the player's bytes with it. The new name in
// where; false with errno when the file cannot be moved.
static bool bv_port_set_aside(const char *kind, std::string *where) {
    for (int n = 1; n <= 99; ++n) {
        std::string to = bv_port_file;
        to.append(".").append(kind);
        if (n > 1) to.append(".").append(std::to_string(n));
        if (renameat2(AT_FDCWD, bv_port_file, AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
            *where = to;
            return true;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return false;
        // A file system that cannot rename without replacing: the name is looked at first (the saves
        // folder is held, so nobody else of ours makes files there meanwhile).
        struct stat st;
        if (lstat(to.c_str(), &st) == 0) continue;
        if (errno != ENOENT) return false;
        if (rename(bv_port_file, to.c_str()) != 0) return false;
        *where = to;
        return true;
    }
    errno = EEXIST;
    return false;
}

int bv_port_load(void) {
    bv_port_defaults(&bv_port);
    if (!bv_fs_exists(bv_port_file)) return 1;
    const std::string shown = bv_text_shown(bv_port_file);
    std::string text;
    int r = bv_port_read(bv_port_file, (size_t)BV_FS_MAX_RECORD, &text);
    if (r < 0) {
        const int e = errno;
        std::string why = e == EINVAL   ? "not a regular file"
                          : e == ENOENT ? "a link that leads nowhere"
                                        : strerror(e),
                    where;
        // Nothing of it could be read: it is kept aside, or the new settings would overwrite it.
        if (bv_port_set_aside("unreadable", &where))
            fprintf(stderr, "[hle] cannot read %s (%s); using the default settings; the file is kept as %s\n",
                    shown.c_str(), why.c_str(), bv_text_shown(where).c_str());
        else
            fprintf(stderr,
                    "[hle] cannot read %s (%s); using the default settings; it cannot be kept aside (%s)\n",
                    shown.c_str(), why.c_str(), strerror(errno));
        return -1;
    }
    if (r > 0) {
        // Larger than any settings file: the whole lines of its first part are read.
        const size_t cut = text.rfind('\n');
        text.resize(cut == std::string::npos ? 0 : cut + 1);
    }
    bv_port_parse(text.data(), text.size(), &bv_port, bv_port_file);
    if (r > 0) {
        // What lies past the limit was not read; the whole file is kept aside, and the settings read
        // are written at once, so that a crash before the end does not lose them.
        std::string where;
        const bool aside = bv_port_set_aside("too-large", &where);
        const std::string kept = aside ? "the whole file is kept as " + bv_text_shown(where)
                                       : std::string("it cannot be kept aside (") + strerror(errno) + ")";
        fprintf(
            stderr,
            "[hle] %s is larger than %llu bytes: only the settings in its first %llu bytes are read; %s\n",
            shown.c_str(), (unsigned long long)BV_FS_MAX_RECORD, (unsigned long long)BV_FS_MAX_RECORD,
            kept.c_str());
        const char *why = nullptr;
        if (aside && bv_port_write(&why) != 0)
            fprintf(stderr, "[hle] cannot write %s (%s)\n", shown.c_str(), why);
    }
    return 0;
}

static bool bv_port_is_tmp(const char *tmp, size_t len) {
    return len == sizeof bv_port_tmp_leaf - 1 && memcmp(tmp, bv_port_tmp_leaf, len) == 0;
}

int bv_port_remove_stale(int dir_fd, uint64_t *bytes) {
    return bv_fs_remove_temporaries(dir_fd, bv_port_is_tmp, bytes);
}

// What stopped a write of port.cfg, from errno.
static const char *bv_port_why(int e) {
    if (e == ENOSPC) return "no room left on the device";
    if (e == EDQUOT) return "the disk quota is used up";
    if (e == EFBIG) return "the file would pass the size limit for files";
    return e ? strerror(e) : "the reason is not known";
}

int bv_port_write(const char **why) {
    char buf[4096];
    bv_port_settings s = bv_port;
    bv_port_clamp(&s);
    int n = bv_port_format(&s, buf, sizeof buf);
    if (n < 0) {
        *why = "the settings do not fit in the file";
        return -1;
    }
    // Written through a temporary file and a rename: a crash leaves the old file or the new one.
    errno = 0;
    if (!bv_fs_mkdirs(bv_port_saves) || !bv_fs_save_via(bv_port_file, bv_port_tmp, buf, (size_t)n)) {
        *why = bv_port_why(errno);
        return -1;
    }
    return 0;
}

int bv_port_save(void) {
    const char *why = nullptr;
    if (bv_port_write(&why) != 0) {
        fprintf(stderr, "[hle] cannot write %s (%s)\n", bv_text_shown(bv_port_file).c_str(),
                bv_text_shown(why).c_str());
        return -1;
    }
    return 0;
}

void bv_port_changed(void) {
    bv_port_mark = true;
}
bool bv_port_take_changed(void) {
    bool m = bv_port_mark;
    bv_port_mark = false;
    return m;
}

void bv_port_set_scale_override(int32_t scale) {
    if (scale < 0) scale = 0;
    if (scale > 10) scale = 10;
    bv_port_override = scale;
}
int32_t bv_port_scale_override(void) {
    return bv_port_override;
}
int32_t bv_port_scale(void) {
    if (bv_port_override > 0) return bv_port_override;
    int32_t s = bv_port.scale;
    return s < 1 ? 1 : s > 10 ? 10 : s;
}

static int bv_res_clamp(int i) {
    return i < 0 ? 0 : i > 7 ? 7 : i;
}
int bv_res_count(void) {
    return 8;
}
int32_t bv_res_scale(int index) {
    static const int32_t scales[8] = {1, 3, 4, 4, 5, 5, 7, 10};
    return scales[bv_res_clamp(index)];
}
void bv_res_size(int index, int32_t *width, int32_t *height) {
    static const int32_t sizes[8][2] = {{0, 0},      {640, 480},   {1280, 720},  {1280, 800},
                                        {1600, 900}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    int i = bv_res_clamp(index);
    if (width) *width = sizes[i][0];
    if (height) *height = sizes[i][1];
}
