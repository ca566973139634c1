// The PC options page: the update row texts, the rows' changes and texts, and the module entry with a
// scripted options screen.
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <algorithm>

#include "ft_fixture.h"
#include "host/bv_host.h"
#include "machine/hle_cpu.h"
#include "runtime/sh2.h"

namespace {

// The update rows behind the seam, scripted per row.
ft_upd_status g_upd[2];
// Calls to the update client in the order they came, so a test can check both what was asked and
// that nothing else was.
std::vector<std::string> g_upd_log;
// A row other than 0 or 1 gets an all-zero status, which is state 0.
void upd_status(int row, ft_upd_status *out) {
    *out = row >= 0 && row < 2 ? g_upd[row] : ft_upd_status{};
}
void upd_check(int row) {
    g_upd_log.push_back("check " + std::to_string(row));
}
void upd_start(int row) {
    g_upd_log.push_back("start " + std::to_string(row));
}
void upd_lang(int es) {
    g_upd_log.push_back("language es=" + std::to_string(es));
}

int g_pack, g_sprites;
int pack_present() {
    return g_pack;
}
// Gives the same answer for whatever directory is asked about, so g_sprites alone decides whether
// the pack has character sprites.
int pack_has_dir(const char *) {
    return g_sprites;
}

// The scripted state lives in globals that outlast a test, so the constructor clears it before it
// connects the callbacks. The destructor puts the neutral host callbacks back, so a later test
// does not reach the fakes here.
struct page_env : ft_env {
    page_env() {
        memset(g_upd, 0, sizeof g_upd);
        g_upd_log.clear();
        ft_upd = {upd_status, upd_check, upd_start, upd_lang};
        g_pack = g_sprites = 0;
        bv_host_ops.pack_present = pack_present;
        bv_host_ops.pack_has_dir = pack_has_dir;
    }
    ~page_env() { bv_host_ops_neutral(); }
};

// The buffer is larger than the 36 characters a row may have, which lets the tests below see where
// the text is really cut.
std::string text(int row) {
    char buf[48];
    update_text(row, buf);
    return buf;
}

TEST(UpdateRows, TextTable) {
    // The states, as the rows use them: 0 not available, 1 check, 2 checking, 3 up to date, 4
    // update offered, 5 downloading, 6 finished, 7 error, 8 no connection, 9 newer game needed.
    // Another number gives an empty text. upd_row 0 is the game and 1 the HD pack.
    struct row {
        const char *name;
        int language, upd_row, state;
        // Bytes. 1536 of 3072 MB gives 50% and also shows the two sizes, while 25 of 50 MB shows
        // the percentage alone. A total of 0 must read 0% and not divide.
        uint64_t done, total;
        // restart picks between READY: RESTART and INSTALLED in state 6. pack picks between
        // INSTALL and UPDATE TO in state 4 of the pack row.
        int restart, pack;
        // The detail is raised to capitals, and each byte the row cannot show becomes one space.
        // "{sig}" loses its braces that way, and the two UTF-8 bytes of the accented letter leave
        // two spaces, hence the three at the end of the expected text.
        const char *version, *detail, *want;
    } rows[] = {
        {"game up to date", 0, 0, 3, 0, 0, 0, 0, "", "", "UPDATE GAME  UP TO DATE V0.1.0"},
        {"pack up to date", 0, 1, 3, 0, 0, 0, 1, "", "", "HD PACK  UP TO DATE"},
        {"large download", 0, 1, 5, 1536ull << 20, 3072ull << 20, 0, 1, "", "", "HD PACK 50%  1536/3072 MB"},
        {"small download", 0, 1, 5, 25ull << 20, 50ull << 20, 0, 1, "", "", "HD PACK  DOWNLOADING 50%"},
        {"no total", 0, 1, 5, 5, 0, 0, 1, "", "", "HD PACK  DOWNLOADING 0%"},
        {"install without a pack", 0, 1, 4, 0, 0, 0, 0, "7", "", "HD PACK: INSTALL"},
        {"update with a pack", 0, 1, 4, 0, 0, 0, 1, "7", "", "HD PACK: UPDATE TO V7"},
        {"finished, restart", 0, 0, 6, 0, 0, 1, 0, "", "", "UPDATE GAME  READY: RESTART"},
        {"finished, installed", 0, 1, 6, 0, 0, 0, 0, "", "", "HD PACK  INSTALLED"},
        {"error detail in capitals", 0, 0, 7, 0, 0, 0, 0, "", "bad {sig}\xC3\xA9",
         "UPDATE GAME  ERROR BAD  SIG   "},
        {"lower-case version", 0, 0, 4, 0, 0, 0, 0, "0.2.0-rc", "", "UPDATE GAME: UPDATE TO V0.2.0-RC"},
        {"Japanese uses English", 5, 0, 8, 0, 0, 0, 0, "", "", "UPDATE GAME  NO CONNECTION"},
        {"Spanish 36 characters stay whole", 1, 0, 9, 0, 0, 0, 0, "", "",
         "ACTUALIZAR JUEGO: ACTUALIZA EL JUEGO"},
        {"French newer game needed", 2, 0, 9, 0, 0, 0, 0, "", "", "MAJ DU JEU: METTRE A JOUR LE JEU"},
        {"German not available", 3, 1, 0, 0, 0, 0, 0, "", "", "HD-PAKET  NICHT VERFUGBAR"},
        {"Italian check", 4, 1, 1, 0, 0, 0, 0, "", "", "PACK HD  CERCA"},
        {"checking", 0, 0, 2, 0, 0, 0, 0, "", "", "UPDATE GAME  CHECKING..."},
        {"unknown state", 0, 0, 42, 0, 0, 0, 0, "", "", ""},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // A new environment for each row, so the status set for one row does not reach the next.
        page_env f;
        bv_port.language = r.language;
        g_pack = r.pack;
        ft_upd_status &s = g_upd[r.upd_row];
        s.state = r.state;
        s.done = r.done;
        s.total = r.total;
        s.restart = r.restart;
        snprintf(s.version, sizeof s.version, "%s", r.version);
        snprintf(s.detail, sizeof s.detail, "%s", r.detail);
        EXPECT_EQ(text(r.upd_row), r.want);
    }
    page_env f;
    bv_port.language = 1;
    g_upd[0].state = 7;
    snprintf(g_upd[0].detail, sizeof g_upd[0].detail, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // "ACTUALIZAR JUEGO  ERROR " takes 24 of the 36 characters, so the detail is cut after its
    // twelfth letter, L.
    EXPECT_EQ(text(0), std::string("ACTUALIZAR JUEGO  ERROR ABCDEFGHIJKLMNOPQRSTUVWXYZ").substr(0, 36));
    memset(g_upd[0].detail, 'x', sizeof g_upd[0].detail);  // no terminator from the client
    bv_port.language = 0;
    // The label and ERROR take 19 characters here, which leaves 17 for the detail. The read must
    // also stop inside the field, as no NUL ends it.
    EXPECT_EQ(text(0), "UPDATE GAME  ERROR XXXXXXXXXXXXXXXXX");
    memset(g_upd[1].version, 'x', sizeof g_upd[1].version);
    g_upd[1].state = 4;
    g_pack = 1;
    // The version is held to the same limit when it has no terminator.
    EXPECT_EQ(text(1).size(), 36u);
}

// --- Rows --------------------------------------------------------------------------------------------------

constexpr uint32_t ROW = 0x06068000;

// Buttons that the stubbed pad routine reports as newly pressed.
uint32_t g_pressed;
// One entry for each string drawn, as text, '@' and the signed x position, for example "VSYNC
// ON@128".
std::vector<std::string> g_drawn;
std::vector<std::vector<int16_t>> g_bars;
int g_sounds;

// Stands in for the guest routines a row calls: pad, sound, selection bar, string length and
// string drawing. Each stub records what it was given or hands back a scripted value, so a frame
// of the page can be checked without any picture.
struct row_env : page_env {
    row_env() {
        g_drawn.clear();
        g_bars.clear();
        g_sounds = 0;
        g_pressed = 0;
        stub(0x06007F68, [](sh2_ctx &c) { c.r[0] = g_pressed; });
        stub(0x060084E4, [](sh2_ctx &) { ++g_sounds; });
        stub(0x06005E26, [](sh2_ctx &c) {
            std::vector<int16_t> v;
            // The four corners are signed 16-bit values, so a bar that starts left of the screen
            // would still read as negative.
            for (int i = 0; i < 4; ++i) v.push_back((int16_t)sh2_bus_rd16(c.r[4] + 2u * (uint32_t)i));
            g_bars.push_back(v);
            EXPECT_EQ(c.r[5], 64u);
            EXPECT_EQ(c.r[6], 19u);
        });
        // Counts the bytes before the NUL. The page centres its texts with this length, so the
        // stub has to give a true count.
        stub(0x0600A49C, [](sh2_ctx &c) {
            uint32_t n = 0;
            while (sh2_bus_rd8(c.r[4] + n)) ++n;
            c.r[0] = n;
        });
        // The draw record holds x in its first word and the string pointer at +8. The text is
        // copied here, while the guest memory still holds it.
        stub(0x0600A422, [](sh2_ctx &c) {
            std::string s;
            uint32_t p = sh2_bus_rd32(c.r[4] + 8);
            for (uint32_t a = p; sh2_bus_rd8(a); ++a) s += (char)sh2_bus_rd8(a);
            g_drawn.push_back(s + "@" + std::to_string((int16_t)sh2_bus_rd16(c.r[4])));
        });
        // The row's centre x and its y, read by the row routine from its work area.
        put16(ROW + 8, 160);
        put16(ROW + 10, 40);
    }
    // One frame of row n with these buttons newly pressed, the cursor on row `cursor`.
    std::string frame(int n, uint32_t pressed, int cursor) {
        g_pressed = pressed;
        // Only the strings are cleared for a new frame. Bars and sounds add up over the frames of
        // one test.
        g_drawn.clear();
        // The cursor lives at this guest address; a row compares its own number with it to know
        // whether it is selected.
        put16(0x0606F6D4, (uint32_t)cursor);
        c.r[4] = ROW;
        port_row(&c, n);
        // The row must end like a guest routine: control goes to the return address and the stack
        // pointer is back where it started.
        EXPECT_EQ(c.next, c.pr);
        EXPECT_EQ(c.r[15], GT_STACK_TOP);
        // Gives the first string alone, without its position, or an empty text when nothing was
        // drawn. Row 6 draws a second string, which tests read from g_drawn.
        return g_drawn.empty() ? "" : g_drawn[0].substr(0, g_drawn[0].find('@'));
    }
};

constexpr uint32_t LEFT = 0x40, RIGHT = 0x80;

TEST(PcPage, RowChangeTable) {
    struct row {
        const char *name;
        int n;
        uint32_t buttons;
        // A lambda without captures, so it fits a plain function pointer and reaches the settings
        // through the globals.
        void (*setup)();
        // In ESPA\\OL the backslash stands at the place of the Spanish letter N with tilde. The
        // text is drawn after the change, so the language row already shows the new language.
        const char *want_text;
        int (*value)();
        int want_value;
    } rows[] = {
        {"LEFT on resolution 0 wraps to 7", 0, LEFT, [] { bv_port.resolution = 0; }, "RESOLUTION 3840X2160",
         [] { return (int)bv_port.resolution; }, 7},
        {"RIGHT on 7 gives the original size", 0, RIGHT, [] { bv_port.resolution = 7; },
         "RESOLUTION ORIGINAL KELDAR", [] { return (int)bv_port.resolution; }, 0},
        {"Spanish resolution label", 0, 0, [] { bv_port.language = 1, bv_port.resolution = 2; },
         "RESOLUCION 1280X720", [] { return (int)bv_port.resolution; }, 2},
        {"widescreen RIGHT 0 to 1", 1, RIGHT, [] { bv_port.widescreen = 0; }, "WIDESCREEN 16:9",
         [] { return (int)bv_port.widescreen; }, 1},
        {"widescreen RIGHT 2 to 0", 1, RIGHT, [] { bv_port.widescreen = 2; }, "WIDESCREEN OFF",
         [] { return (int)bv_port.widescreen; }, 0},
        {"widescreen LEFT 0 to 2", 1, LEFT, [] { bv_port.widescreen = 0; }, "WIDESCREEN 16:10",
         [] { return (int)bv_port.widescreen; }, 2},
        {"LEFT with RIGHT goes left", 1, LEFT | RIGHT, [] { bv_port.widescreen = 1; }, "WIDESCREEN OFF",
         [] { return (int)bv_port.widescreen; }, 0},
        {"language RIGHT 0 to Spanish", 2, RIGHT, [] { bv_port.language = 0; }, "IDIOMA ESPA\\OL",
         [] { return (int)bv_port.language; }, 1},
        {"language RIGHT skips the missing ones", 2, RIGHT, [] { bv_port.language = 1; }, "LANGUAGE ENGLISH",
         [] { return (int)bv_port.language; }, 0},
        {"no pack: textures do not change", 3, RIGHT, [] { bv_port.hd_textures = 1; },
         "HD TEXTURES NO HD PACK", [] { return (int)bv_port.hd_textures; }, 1},
        {"with a pack: textures toggle", 3, RIGHT, [] { g_pack = 1, bv_port.hd_textures = 1; },
         "HD TEXTURES OFF", [] { return (int)bv_port.hd_textures; }, 0},
        {"pack without sprites", 4, RIGHT, [] { g_pack = 1, bv_port.hd_characters = 0; },
         "HD CHARACTERS COMING SOON", [] { return (int)bv_port.hd_characters; }, 0},
        {"sprites toggle, in Spanish", 4, RIGHT,
         [] { g_pack = g_sprites = 1, bv_port.language = 1, bv_port.hd_characters = 0; }, "PERSONAJES HD SI",
         [] { return (int)bv_port.hd_characters; }, 1},
        {"full screen", 5, LEFT, [] { bv_port.fullscreen = 0; }, "FULL SCREEN ON",
         [] { return (int)bv_port.fullscreen; }, 1},
        {"vsync", 6, RIGHT, [] { bv_port.vsync = 1; }, "VSYNC OFF", [] { return (int)bv_port.vsync; }, 0},
        {"row 9 is empty", 9, RIGHT, [] {}, "", [] { return 0; }, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        row_env f;
        // Only Spanish is loaded. The language row therefore steps between 0 and 1: RIGHT from
        // Spanish passes over 2 to 5 and returns to English.
        ASSERT_EQ(f.lang(1, R"({"A:1": "x"})"), 1);
        // Must follow the constructor, which clears g_pack and g_sprites. The changed mark is
        // taken straight afterwards, so that the check below sees only what the frame did.
        r.setup();
        (void)bv_port_take_changed();
        EXPECT_EQ(f.frame(r.n, r.buttons, r.n), r.want_text);
        EXPECT_EQ(r.value(), r.want_value);
        EXPECT_EQ(g_sounds, r.buttons ? 1 : 0) << "the change sound plays even when nothing changes";
        // A press marks the settings as changed except on the language row, on the empty row 9,
        // and on the two HD rows when the pack or its sprites are absent.
        bool changed = r.buttons && r.n != 2 && r.n != 9 &&
                       std::string(r.name).find("do not change") == std::string::npos &&
                       std::string(r.name).find("without sprites") == std::string::npos;
        EXPECT_EQ(bv_port_take_changed(), changed) << "settings changed on the page are marked";
        ASSERT_EQ(g_bars.size(), 1u);
        // The bar reaches 144 to each side of the centre, and from 2 above the row's y to 10 below
        // it: 40 gives 38 and 50.
        EXPECT_EQ(g_bars[0], (std::vector<int16_t>{160 - 144, 38, 160 + 144, 50}));
        EXPECT_EQ(f.get16(ROW + 2), 1u);
        EXPECT_EQ(f.get16(ROW + 14), 40u);
        EXPECT_EQ(f.get16(ROW + 16), 1u) << "draw priority";
        EXPECT_EQ(f.get16(ROW + 18), 0u) << "colour code";
    }
}

TEST(PcPage, UnselectedRowsLanguageNoticeAndVersion) {
    row_env f;
    ASSERT_EQ(f.lang(1, R"({"A:1": "x"})"), 1);
    bv_port.widescreen = 0;
    // The cursor is on row 3, so row 1 draws its text but ignores RIGHT and has no bar.
    EXPECT_EQ(f.frame(1, RIGHT, 3), "WIDESCREEN OFF") << "only the selected row reads the pad";
    EXPECT_EQ(bv_port.widescreen, 0);
    EXPECT_TRUE(g_bars.empty());

    bv_port.language = 0;
    (void)bv_port_take_changed();
    f.frame(2, RIGHT, 2);
    EXPECT_FALSE(bv_port_take_changed()) << "the language carries no changed mark";
    // The new language is passed on to the update client; es=1 means Spanish.
    EXPECT_EQ(g_upd_log, (std::vector<std::string>{"language es=1"}));

    bv_port.language = 0;
    bv_port.vsync = 1;
    // No button and the cursor elsewhere: row 6 still draws the version as its second string,
    // whether it is selected or not.
    f.frame(6, 0, 0);
    ASSERT_EQ(g_drawn.size(), 2u);
    // Eight characters of 8 pixels are 64 wide, so the text starts 32 left of the centre, at x
    // 128.
    EXPECT_EQ(g_drawn[0], "VSYNC ON@" + std::to_string(160 - 4 * 8)) << "centred on the row";
    // Six characters take 48 pixels, so a text that ends at 304 starts at 256.
    EXPECT_EQ(g_drawn[1], "V0.1.0@" + std::to_string(304 - 48)) << "the version ends at x 304";
    EXPECT_EQ(f.get16(ROW + 98), 188u);
}

// A press asks for a check in states 1, 3, 7 and 8, and starts the download in state 4. While a
// check or download runs, or once it is finished, the press asks for nothing.
TEST(PcPage, UpdateRowsDriveTheClient) {
    struct row {
        int state;
        const char *want;
    } rows[] = {{0, ""}, {1, "check 0"}, {2, ""},        {3, "check 0"}, {4, "start 0"},
                {5, ""}, {6, ""},        {7, "check 0"}, {8, "check 0"}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.state);
        row_env f;
        g_upd[0].state = r.state;
        // Page rows 7 and 8 belong to update rows 0 and 1.
        f.frame(7, RIGHT, 7);
        EXPECT_EQ(g_upd_log.empty() ? "" : g_upd_log[0], r.want);
    }
    row_env f;
    g_upd[1].state = 4;
    // LEFT does the same as RIGHT on an update row, as there is no value to step through.
    f.frame(8, LEFT, 8);
    EXPECT_EQ(g_upd_log, (std::vector<std::string>{"start 1"}));
}

// --- The module entry -------------------------------------------------------------------------------------

std::vector<uint32_t> g_menu_script;
// Next answer to take from g_menu_script. It has to go back to 0 before a script is run again.
size_t g_menu_pos;
// Trace of the screens and loads in the order the module entry reached them, with the guest bytes
// that matter at that moment.
std::vector<std::string> g_visits;
// What the stubbed sub-screens return in r0.
uint32_t g_sub_result;

// Sets up a whole run of the options module with its main menu and sub-screens stubbed. The
// settings go to a temporary directory, so a test can look for the saved file and does not touch
// real saves.
struct entry_env : row_env {
    std::string dir;
    entry_env() {
        // mkdtemp writes the chosen name into this array, so it cannot be a string literal.
        char tmpl[] = "/tmp/ft_page_XXXXXX";
        dir = mkdtemp(tmpl);
        bv_port_set_saves_dir(dir.c_str());
        g_menu_pos = 0;
        g_visits.clear();
        g_sub_result = 0;
        stub(0x0600A3E0, [](sh2_ctx &c) { g_visits.push_back("ascii font " + gt_hex(c.r[4])); });
        stub(0x0600A048, [](sh2_ctx &c) { g_visits.push_back("text font " + gt_hex(c.r[4])); });
        stub(0x06007128, [](sh2_ctx &c) {
            g_visits.push_back("background " + gt_hex(c.r[4]) + " " + std::to_string(c.r[5]) + "x" +
                               std::to_string(c.r[6]));
        });
        // Notes the all-entries byte and whether the pointer of the menu's fourth item leads to
        // the label at 0x06065732, both of which the entry must have set up before the menu runs.
        stub(0x060600F0, [](sh2_ctx &c) {
            g_visits.push_back("menu all=" + std::to_string(sh2_bus_rd8(0x0601D6C0)) +
                               " item4=" + std::to_string(sh2_bus_rd32(0x06065778) == 0x06065732));
            // Answers 0, which leaves the menu, once the script is used up, so a run cannot loop
            // for ever.
            c.r[0] = g_menu_pos < g_menu_script.size() ? g_menu_script[g_menu_pos++] : 0;
        });
        stub(0x06061754, [](sh2_ctx &c) { g_visits.push_back("sub2"), c.r[0] = g_sub_result; });
        // r4 is printed as signed, because the player byte must be sign-extended: the 0xFE set
        // below has to arrive as -2.
        stub(0x06062EB4, [](sh2_ctx &c) {
            g_visits.push_back("profile " + std::to_string((int32_t)c.r[4])), c.r[0] = g_sub_result;
        });
        stub(0x060644B8, [](sh2_ctx &c) { g_visits.push_back("archive"), c.r[0] = g_sub_result; });
        // The options sub-screen: its title, its bytes and one frame of the row-2 override.
        stub(0x060606B0, [](sh2_ctx &c) {
            std::string title;
            // The title is read only on the PC page, as the game's own page still has the 0xA5
            // filler there. A zero word is a space and 0xFFFF ends the text; the limit of 11 stops
            // the loop when no end mark is found.
            for (uint32_t a = 0x06065780; port_mode && sh2_bus_rd16(a) != 0xFFFF && title.size() < 11; a += 2)
                title += (char)(sh2_bus_rd16(a) ? sh2_bus_rd16(a) : ' ');
            g_visits.push_back("options '" + title + "' mode=" + std::to_string(port_mode) +
                               " 7ce=" + std::to_string(sh2_bus_rd8(0x0601D7CE)) +
                               " all=" + std::to_string(sh2_bus_rd8(0x0601D6C0)));
            // r4 is needed for the row's work area and is put back after the call. The result is
            // set last, since the row routine may leave something else in r0.
            uint32_t r4 = c.r[4];
            c.r[4] = ROW;
            // Puts the cursor on row 5, away from the row that is about to run.
            sh2_bus_wr16(0x0606F6D4, 5);
            hle_guest_call(&c, 0x06061328);  // row 2's routine, as the task runner calls it
            c.r[4] = r4;
            c.r[0] = g_sub_result;
        });
        put8(0x0601D6C0, 0);
        put8(0x0601D7CE, 0);
        // Filler over 22 bytes, the room for a title of ten characters and its end mark. Finding
        // 0xA5 there after the run shows that the borrowed title area was restored.
        for (uint32_t a = 0x06065780; a < 0x06065796; ++a) put8(a, 0xA5);
        put8(0x0606F684, 0xFE);
    }
    // Removes the temporary directory and points the saves at the usual one again before the base
    // classes are torn down.
    ~entry_env() {
        std::string cmd = "rm -rf '" + dir + "'";
        (void)system(cmd.c_str());
        bv_port_set_saves_dir("saves");
    }
};

uint32_t g_orig_row2;
// The game's own row 2 routine. It counts its calls and returns to the caller as a guest routine
// does.
void orig_row2(sh2_ctx *c) {
    ++g_orig_row2;
    c->next = c->pr;
}

TEST(PcPage, ModuleEntryResults) {
    struct row {
        const char *name;
        // Answers of the main menu: 0 leaves, 1 opens the game options, 2 to 4 the other
        // sub-screens, 5 the PC page. 0xFFFFFFFF is the button combination, which ends the module
        // at once.
        std::vector<uint32_t> menu;
        // The low 16 bits decide: 0xFFFF and 0x1234FFFF both count as the combination and make the
        // module return 0xFFFFFFFF.
        uint32_t sub_result;
        uint32_t want_r0;
        std::vector<std::string> want;
    } rows[] = {
        {"leave at once", {0}, 0, 0, {"menu all=1 item4=1"}},
        {"button combination in the menu", {0xFFFFFFFF}, 0, 0xFFFFFFFF, {"menu all=1 item4=1"}},
        {"game options then leave",
         {1, 0},
         0,
         0,
         {"menu all=1 item4=1", "options '' mode=0 7ce=0 all=0", "menu all=1 item4=1"}},
        {"sub-screen 2 ends with the combination", {2}, 0xFFFF, 0xFFFFFFFF, {"menu all=1 item4=1", "sub2"}},
        {"profile screen of the signed player byte",
         {3, 0},
         0,
         0,
         {"menu all=1 item4=1", "profile -2", "menu all=1 item4=1"}},
        {"archive", {4, 0}, 0, 0, {"menu all=1 item4=1", "archive", "menu all=1 item4=1"}},
        {"an unknown item is another pass", {9, 0}, 0, 0, {"menu all=1 item4=1", "menu all=1 item4=1"}},
        {"the PC page",
         {5, 0},
         0,
         0,
         {"menu all=1 item4=1", "options 'PC Options' mode=1 7ce=1 all=0", "menu all=1 item4=1"}},
        {"the PC page ends with the combination",
         {5},
         0x1234FFFF,
         0xFFFFFFFF,
         {"menu all=1 item4=1", "options 'PC Options' mode=1 7ce=1 all=0"}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        entry_env f;
        g_menu_script = r.menu;
        g_sub_result = r.sub_result;
        g_orig_row2 = 0;
        // The override of row 2 has to find this routine again through the module's table when the
        // game's own options page is open. The null entry ends the table.
        static const sh2_func_entry opt[] = {{0x06061328, 0, orig_row2}, {0, 0, nullptr}};
        f.module("OPTION.BIN", 0x06060000, 0x10000, opt);
        hle_options_install();
        f.may_change = 0;
        f.run(0x06060000);
        // Both fonts and the background are loaded once, before the first menu; going back to the
        // menu does not load them again.
        std::vector<std::string> want = {"ascii font 25C08000", "text font 060E4000",
                                         "background 06065678 320x224"};
        want.insert(want.end(), r.want.begin(), r.want.end());
        EXPECT_EQ(g_visits, want);
        EXPECT_EQ(f.c.r[0], r.want_r0);
        // The byte is 1 while the menu shows and 0 inside the option pages, so it has changed
        // several times before it is restored.
        EXPECT_EQ(f.get8(0x0601D6C0), 0u) << "the all-entries byte is put back";
        EXPECT_EQ(f.get8(0x0601D7CE), 0u);
        EXPECT_EQ(f.get8(0x06065780), 0xA5u) << "the sub-screen's title is restored";
        // The label the menu item points to is still in place after the run.
        EXPECT_EQ(f.get16(0x06065732), 'P');
        // Menu answer 5 is the PC page, the one screen here whose visit writes port.cfg.
        bool page = std::find(r.menu.begin(), r.menu.end(), 5u) != r.menu.end();
        EXPECT_EQ(access((f.dir + "/port.cfg").c_str(), F_OK) == 0, page) << "the page saves the settings";
        // Both option pages reach the same routine address. On the game's page the call goes on to
        // the original once; on the PC page it must not.
        EXPECT_EQ(g_orig_row2, std::find(r.menu.begin(), r.menu.end(), 1u) != r.menu.end() ? 1u : 0u)
            << "outside the page the game's own row runs";
    }
}

TEST(PcPage, OpeningChecksOnlyRowsInStateOne) {
    entry_env f;
    f.module("OPTION.BIN", 0x06060000, 0x10000);
    hle_options_install();
    g_upd[0].state = 1;
    g_upd[1].state = 3;
    g_menu_script = {5, 5, 0};
    f.run(0x06060000);
    // The page is opened twice and the scripted state stays at 1, so each opening asks once. Row 1
    // is in state 3 and is left alone, although a press there would check again.
    EXPECT_EQ(g_upd_log, (std::vector<std::string>{"check 0", "check 0"}));
    bv_port.language = 1;
    // The second run starts its script and its trace from the beginning.
    g_menu_pos = 0;
    g_visits.clear();
    g_menu_script = {5, 0};
    f.put8(0x0601D6C0, 1);  // all entries: row 9 would be offered
    f.run(0x06060000);
    // Entries 0 to 2 are the two fonts and the background and 3 is the menu, so 4 is the page.
    EXPECT_EQ(g_visits[4], "options 'Ajustes PC' mode=1 7ce=1 all=0") << "the page hides row 9";
    // The value found at the start comes back, here 1, and not a fixed 0.
    EXPECT_EQ(f.get8(0x0601D6C0), 1u);
}

}  // namespace
