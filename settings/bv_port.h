// The player's settings (port.cfg in the saves folder) and the resolution table.
#pragma once
#include <stddef.h>
#include <stdint.h>

constexpr int BV_PORT_NAME_MAX = 64;  // bytes of an HD model name, with the terminating zero

struct bv_port_settings {
    int32_t scale;       // internal scale 1..10
    int32_t resolution;  // 0..7, index into the resolution table
    int32_t widescreen;  // 0 off, 1 16:9, 2 16:10
    int32_t language;    // 0 English, 1 Spanish, 2 French, 3 German, 4 Italian, 5 Japanese
    int32_t hd_textures;
    int32_t hd_text;
    int32_t hd_characters;
    int32_t fullscreen;
    int32_t vsync;
    char tex_sprites[BV_PORT_NAME_MAX];
    char tex_tiles[BV_PORT_NAME_MAX];
    char tex_portraits[BV_PORT_NAME_MAX];
    char tex_font[BV_PORT_NAME_MAX];
    char tex_font_menu[BV_PORT_NAME_MAX];
};
extern bv_port_settings bv_port;

// The defaults; language follows the system locale.
void bv_port_defaults(bv_port_settings *s);
// Language index for a locale name such as "es_ES.UTF-8" (0 when not one of ours).
int32_t bv_port_language_from_locale(const char *locale);
// Language index of the system locale (LC_ALL, LC_MESSAGES, LANG).
int32_t bv_port_system_language(void);

// Parses port.cfg text into s (which the caller has set to defaults first). Unknown keys are ignored,
// numbers clamped. Each line stands alone: a line that is not UTF-8, holds a zero byte or does not
// parse is ignored with a line on stderr naming its number (the first 20 such lines; the rest are
// counted in one line), and every other line is read. source names the file in messages. Returns the
// number of lines ignored.
int bv_port_parse(const char *text, size_t len, bv_port_settings *s, const char *source);
// Writes s as port.cfg text into out (always terminated); returns the length, or -1 when it does not fit.
int bv_port_format(const bv_port_settings *s, char *out, size_t size);

// The settings file: "<saves folder>/port.cfg".
const char *bv_port_path(void);
// Changes the saves folder (tests; the default is "saves").
void bv_port_set_saves_dir(const char *dir);
const char *bv_port_saves_dir(void);
// Removes the temporary files of settings saves killed before their rename (".port.cfg.bvtmp.XXXXXX",
// a name only the writer makes; regular files only) from the saves folder open as dir_fd, which the
// caller holds locked. The number removed; their bytes are added to bytes (may be null).
int bv_port_remove_stale(int dir_fd, uint64_t *bytes);
// Reads port.cfg into bv_port (defaults first; bad lines are ignored one by one). Returns 0 when the
// file was read, 1 when it is missing, -1 when it cannot be read at all (not a regular file, an I/O
// error): then it is renamed aside to "port.cfg.unreadable" (".2" and on when that name is taken), so
// that the next save does not overwrite it, and the message says where. A file larger than
// 1 MiB (BV_FS_MAX_RECORD) has the whole lines of its first MiB read; it is renamed aside
// to "port.cfg.too-large" the same way and the settings read are saved at once.
int bv_port_load(void);
// Writes bv_port to port.cfg at once, through a temporary file and a rename. 0 on success; else -1
// after "[hle] cannot write <path> (<why>)" on stderr.
int bv_port_save(void);
// bv_port_save without the line: -1 with what stopped it in *why ("no room left on the device"), for
// a caller that must not wait on stderr.
int bv_port_write(const char **why);
// Sets the settings-changed mark; the next host frame applies the settings and writes port.cfg.
void bv_port_changed(void);
// Takes the mark (true when it was set) and clears it.
bool bv_port_take_changed(void);

// The --scale override (1..10, 0 = none). It changes the scale in use but is never saved.
void bv_port_set_scale_override(int32_t scale);
int32_t bv_port_scale_override(void);
// The internal scale in use: the override when set, else bv_port.scale.
int32_t bv_port_scale(void);

int bv_res_count(void);
int32_t bv_res_scale(int index);
void bv_res_size(int index, int32_t *width, int32_t *height);

// Clamps every field of s into its range; a name holding a control character is emptied.
void bv_port_clamp(bv_port_settings *s);
