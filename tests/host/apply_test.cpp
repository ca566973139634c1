// apply_port_settings: which HD art is on and which model each kind of art gets.
#include "host_fixture.h"

#include <string>
#include <vector>

using namespace host_test;

namespace {

// The case loop sets both flags before it calls apply_port_settings, and the hooks below answer
// from them.
int pack_mounted, sprites_dir;
// Holds what the recording hooks were told, in order, so comparing it with a row's want checks the
// sequence as well as the values.
std::vector<std::string> calls;

int rec_present(void) {
    return pack_mounted;
}
// This does not look at pack_mounted, so the "no pack" row, with sprites at 1, checks that a
// missing pack alone turns the characters off.
int rec_has_dir(const char *d) {
    return sprites_dir && std::string(d) == "texpack/sprites";
}
int rec_set_hd(int on, int text) {
    calls.push_back("hd " + std::to_string(on) + " " + std::to_string(text));
    return 0;
}
void rec_set_art(int on) {
    calls.push_back("art " + std::to_string(on));
}
// The name is appended to a std::string and so must not be null; kind 3, whose lookup gives null,
// has to arrive here as "original".
void rec_set_model(int kind, const char *name) {
    calls.push_back("model " + std::to_string(kind) + " " + name);
}
// Every kind has one model but glyphs, which have none.
const char *rec_model_name(int kind, int index) {
    // The range test is made before the table is read, so a kind below 0 or above 3 gives null
    // instead of reading outside it.
    static const char *const first[] = {"spr1", "til1", "por1", nullptr};
    return index == 0 && kind >= 0 && kind < 4 ? first[kind] : nullptr;
}
void rec_menu_font(const char *name) {
    calls.push_back(std::string("menu ") + name);
}

TEST_F(ShellTest, HdSettingsChooseTheArtAndTheModels) {
    bv_host_ops.pack_present = rec_present;
    bv_host_ops.pack_has_dir = rec_has_dir;
    bv_host_ops.gfx_set_hd = rec_set_hd;
    bv_host_ops.gfx_hd_set_art = rec_set_art;
    bv_host_ops.gfx_hd_set_model = rec_set_model;
    bv_host_ops.gfx_hd_model_name = rec_model_name;
    bv_host_ops.gfx_hd_set_menu_font = rec_menu_font;
    // Rows fill these fields by position. In "characters without the art" the flags are 1, 1, 0,
    // 1, 1, 0: HD stays on for the characters, yet text is passed as 0 although its setting is 1,
    // hence "hd 1 0".
    struct {
        const char *what;
        int pack, sprites, textures, text, characters, keldar;
        const char *sprite_name, *tile_name;
        std::vector<std::string> want;
    } cases[] = {
        {"everything on, names empty or original: the first models",
         1,
         1,
         1,
         1,
         1,
         0,
         "",
         "original",
         {"hd 1 1", "art 1", "model 0 spr1", "model 1 til1", "model 2 por1", "model 3 original", "menu m"}},
        {"chosen names are used",
         1,
         1,
         1,
         0,
         1,
         0,
         "acuarela",
         "pixel",
         {"hd 1 0", "art 1", "model 0 acuarela", "model 1 pixel", "model 2 por1", "model 3 original",
          "menu m"}},
        {"the console look turns both off",
         1,
         1,
         1,
         1,
         1,
         1,
         "acuarela",
         "pixel",
         {"hd 0 0", "art 0", "model 0 original", "model 1 original", "model 2 original", "model 3 original",
          "menu m"}},
        {"no pack: nothing",
         0,
         1,
         1,
         1,
         1,
         0,
         "acuarela",
         "pixel",
         {"hd 0 0", "art 0", "model 0 original", "model 1 original", "model 2 original", "model 3 original",
          "menu m"}},
        {"characters without the art",
         1,
         1,
         0,
         1,
         1,
         0,
         "",
         "pixel",
         {"hd 1 0", "art 0", "model 0 spr1", "model 1 original", "model 2 original", "model 3 original",
          "menu m"}},
        {"a pack without sprites: the art without characters",
         1,
         0,
         1,
         1,
         1,
         0,
         "acuarela",
         "",
         {"hd 1 1", "art 1", "model 0 original", "model 1 til1", "model 2 por1", "model 3 original",
          "menu m"}},
    };
    for (auto &c : cases) {
        // Without this a row would also be compared with the calls of the rows before it.
        calls.clear();
        pack_mounted = c.pack;
        sprites_dir = c.sprites;
        bv_port.hd_textures = c.textures;
        bv_port.hd_text = c.text;
        bv_port.hd_characters = c.characters;
        keldar_view = c.keldar;
        snprintf(bv_port.tex_sprites, sizeof bv_port.tex_sprites, "%s", c.sprite_name);
        snprintf(bv_port.tex_tiles, sizeof bv_port.tex_tiles, "%s", c.tile_name);
        // The font is the same for each row, which is why want ends in "menu m" even where HD is
        // off.
        snprintf(bv_port.tex_font_menu, sizeof bv_port.tex_font_menu, "m");
        apply_port_settings();
        EXPECT_EQ(calls, c.want) << c.what;
        // Availability follows the pack and not the settings: the console look row expects 1 here
        // while its calls say "hd 0 0".
        EXPECT_EQ(bv_hd_available(), c.pack) << c.what;
        EXPECT_EQ(bv_hd_chars_available(), c.pack && c.sprites) << c.what;
    }
    // The variable is global and outlives this test, so the console look must not stay on,
    // whichever row comes last.
    keldar_view = 0;
}

}  // namespace
