// The mode manager against synthetic mode modules: a test loader writes each module's few bytes to
// 0x06060000 and reports the load, so every entry goes through the real activation by hash (or, for
// an image left unregistered, reaches no native code and would be interpreted).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "guest/m_0krnl/module.h"
#include "harness/guest_fixture.h"
#include "runtime/sh2.h"

namespace {

constexpr uint32_t BIOS_RETURN = 0x06000900u;  // what the BIOS word of the return to the system holds

// The module files, each at its place in the kernel's name area.
struct file_def {
    const char *name;
    uint32_t at;
};
const file_def files[] = {
    {"KESP_CHK.BIN", 0x0601C094}, {"MOVA.BIN", 0x0601C0A4},  {"VNL.BIN", 0x0601C0AE},
    {"DEMO.BIN", 0x0601C0B6},     {"TITLE.BIN", 0x0601C0C0}, {"OPTION.BIN", 0x0601C0CA},
    {"VSTART.BIN", 0x0601C0D8},   {"VS.BIN", 0x0601C0E4},    {"TEST.BIN", 0x0601C0EC},
    {"ENDING.BIN", 0x0601C0F8},   {"TVS.BIN", 0x0601C104},   {"START.BIN", 0x0601C10C},
    {"GAME.BIN", 0x0601C116},     {"EXP.BIN", 0x0601C11F},   {"OVER.BIN", 0x0601C127},
};
constexpr int NFILES = sizeof files / sizeof files[0];

// "mov #-1,r0; rts; nop" and a byte that makes each image's hash its own.
std::vector<uint8_t> image_of(int i) {
    return {0xE0, 0xFF, 0x00, 0x0B, 0x00, 0x09, (uint8_t)i};
}

// What the run saw: module entries, side calls, the results still to give.
struct entry_rec {
    std::string file;
    uint32_t entry, r4, r14, title_menu, title_arg, game_type;
};
struct run_state {
    guest_fixture *f = nullptr;
    std::vector<uint32_t> script;  // results of the module entries after KESP_CHK.BIN's
    size_t pos = 0;
    int entries = 0;     // module entries made (recorders and misses)
    int stop_after = 0;  // the first load after this many entries ends the run
    bool stopped = false;
    std::vector<entry_rec> log;
    std::vector<std::string> loads, side;
    std::vector<uint32_t> load_at;      // R4 of each load
    std::string refused;                // the load that ended the run
    uint32_t active = 0;                // index of the file last loaded
    std::function<void(int)> on_entry;  // runs at module entry n (1 = KESP_CHK.BIN) before its result
};
run_state g;

void enter(sh2_ctx *c, uint32_t entry) {
    c->next = c->pr;
    g.entries += 1;
    g.log.push_back({files[g.active].name, entry, c->r[4], c->r[14], g.f->get8(k0::TITLE_MENU_REACHED),
                     g.f->get16(k0::TITLE_ARG), g.f->get8(k0::GAME_TYPE)});
    if (g.on_entry) g.on_entry(g.entries);
    c->r[0] = g.entries == 1 ? 0x00001234u : g.pos < g.script.size() ? g.script[g.pos++] : 0x7FFFu;
}
template <int E> void entry_fn(sh2_ctx *c) {
    static const uint32_t at[] = {0x06060000, 0x06060004, 0x06060844, 0x06060A78};
    enter(c, at[E]);
}
const sh2_func_entry module_table[] = {
    {0x06060000, 0, entry_fn<0>},
    {0x06060004, 0, entry_fn<1>},
    {0x06060844, 0, entry_fn<2>},
    {0x06060A78, 0, entry_fn<3>},
    {0, 0, nullptr},
};

std::vector<std::vector<uint8_t>> images;
std::vector<sh2_module> descs;
std::vector<const sh2_module *> desc_list;

// The runtime's registry keeps the descriptors: they live in the globals above for the whole test.
void register_modules(const std::string &left_out) {
    images.clear();
    descs.clear();
    desc_list.clear();
    for (int i = 0; i < NFILES; ++i) images.push_back(image_of(i));
    for (int i = 0; i < NFILES; ++i) {
        if (left_out == files[i].name) continue;
        descs.push_back({files[i].name, k0::MODE_MODULE, (uint32_t)images[i].size(),
                         sh2_fnv1a64(images[i].data(), images[i].size()), module_table});
    }
    for (const sh2_module &d : descs) desc_list.push_back(&d);
    desc_list.push_back(nullptr);
    sh2_overlay_register(desc_list.data());
}

// The case table: case k at offset 0x0400 + 0x30 k (code order); mode m runs case order[m].
void put_cases(guest_fixture &f, const std::vector<int> &order) {
    for (uint32_t m = 0; m < 13; ++m) f.put16(k0::MODE_CASES + 2 * m, 0x0400 + 0x30 * (uint32_t)order[m]);
}
std::vector<int> identity() {
    return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
}
// Mode 2 runs case k; mode k runs case 2.
std::vector<int> mode2_runs(int k) {
    std::vector<int> o = identity();
    std::swap(o[2], o[(size_t)k]);
    return o;
}

void setup(guest_fixture &f, const std::string &left_out = "") {
    g = run_state{};
    g.f = &f;
    register_modules(left_out);
    for (const file_def &d : files) {
        std::vector<uint8_t> b(d.name, d.name + strlen(d.name) + 1);
        f.put_bytes(d.at, b);
    }
    f.stub(k0::F_06009124, [&f](sh2_ctx &x) {
        std::string name;
        for (uint32_t k = 0; k < 63; ++k) {
            uint32_t ch = f.get8(x.r[4] + k);
            if (ch == 0) break;
            name.push_back((char)ch);
        }
        if (g.entries + (int)f.misses.size() >= g.stop_after) {
            g.stopped = true;
            g.refused = name;
            x.next = GT_BAD_RETURN;  // ends the run: the manager hands NEXT on and returns
            return;
        }
        g.loads.push_back(name);
        g.load_at.push_back(x.r[4]);
        x.r[0] = 0xFFFFFFF7u;
        for (int i = 0; i < NFILES; ++i) {
            if (name != files[i].name) continue;
            f.put_bytes(x.r[5], images[(size_t)i]);
            sh2_overlay_loaded(files[i].name, x.r[5], (uint32_t)images[(size_t)i].size());
            g.active = (uint32_t)i;
            x.r[0] = (uint32_t)images[(size_t)i].size();
        }
    });
    auto side = [&f](uint32_t addr, const char *what) {
        f.stub(addr, [what](sh2_ctx &x) {
            char s[48];
            if (strcmp(what, "stage title") == 0)
                snprintf(s, sizeof s, "%s %d", what, (int)(int32_t)x.r[4]);
            else
                snprintf(s, sizeof s, "%s", what);
            g.side.push_back(s);
        });
    };
    side(k0::F_06005154, "slots reset");
    side(k0::F_060055E8, "continue");
    side(k0::F_060057F8, "story start");
    side(k0::F_06005AA0, "stage title");
    side(k0::F_06009E40, "save write");
    side(BIOS_RETURN, "bios");
    f.put32(k0::BIOS_TO_BIOS, BIOS_RETURN);
}

void run_manager(guest_fixture &f) {
    f.run_raw(0x0600443C);
    EXPECT_TRUE(g.stopped) << "the run ended elsewhere than at a load";
}

// Start-up, then the dispatch by the rank of each mode's offset: with modes 5 and 6 swapped against
// the code order, TITLE's 0 (mode 6) runs the attract case and TEST runs from mode 5.
TEST(ModeManager, StartUpAndRankDispatchWithAShuffledTable) {
    guest_fixture f(&m_0krnl_module);
    setup(f);
    std::vector<int> order = identity();
    std::swap(order[5], order[6]);
    put_cases(f, order);
    f.put8(k0::FREE_SELECT, 1);
    f.put16(k0::MODE_WORD, 9);
    // DEMO 0 -> mode 3; TITLE 0 -> mode 6 (attract: VSTART at 06060844, then VS.BIN) -> 3; TITLE 4 ->
    // OPTION; its 7 -> mode 3 with argument 2; TITLE -1 -> save write and title argument 1.
    g.script = {0, 0, 0, 0, 4, 7, 0xFFFF};
    g.stop_after = 8;
    run_manager(f);
    std::vector<std::string> want_loads = {"KESP_CHK.BIN", "DEMO.BIN",  "TITLE.BIN",  "VSTART.BIN",
                                           "VS.BIN",       "TITLE.BIN", "OPTION.BIN", "TITLE.BIN"};
    EXPECT_EQ(g.loads, want_loads);
    ASSERT_EQ(g.log.size(), 8u);
    EXPECT_EQ(g.log[0].file, "KESP_CHK.BIN");
    EXPECT_EQ(g.log[0].entry, 0x06060000u);
    EXPECT_EQ(g.log[3].entry, 0x06060844u) << "the attract case enters VSTART.BIN at its attract entry";
    EXPECT_EQ(g.log[4].game_type, 8u);
    EXPECT_EQ(g.log[2].r4, 0u) << "TITLE.BIN gets the title argument in R4";
    EXPECT_EQ(g.log[7].r4, 2u) << "after OPTION.BIN the title starts at its menu";
    EXPECT_EQ(g.log[7].title_menu, 1u);
    EXPECT_EQ(f.get8(k0::FREE_SELECT), 0u) << "start-up clears free_select_flag";
    EXPECT_EQ(f.get32(GT_STACK_TOP - 4), GT_CANARY + 14) << "the frame: R14, R13, PR";
    EXPECT_EQ(f.get32(GT_STACK_TOP - 8), GT_CANARY + 13);
    EXPECT_EQ(f.get32(GT_STACK_TOP - 12), SH2_SENTINEL_PR);
    EXPECT_EQ(g.side, (std::vector<std::string>{"slots reset", "save write"}));
    EXPECT_EQ(f.get16(k0::MODE_WORD), 3u);
    EXPECT_EQ(f.get16(k0::TITLE_ARG), 1u) << "-1 with the title menu reached: argument 1";
}

// One row per case and result: mode 2 runs the case (its offset swapped with the case's own mode);
// the run ends at the next load.
struct case_row {
    const char *name;
    int kase;
    std::vector<uint32_t> results;
    std::vector<std::string> loads;  // after KESP_CHK.BIN
    std::vector<std::string> side;   // side calls in order
    uint32_t mode;                   // the mode word at the end (2 = unchanged)
    void (*pre)(guest_fixture &) = nullptr;
    void (*check)(guest_fixture &) = nullptr;
    const char *left_out = "";
};

void fast(guest_fixture &f) {
    f.put8(k0::FAST_TITLE, 1);
}
void menu_reached_only(guest_fixture &f) {
    f.put8(k0::TITLE_MENU_REACHED, 1);
    f.put16(k0::TITLE_ARG, 2);  // TITLE would set the flag from it; MOVA clears it first
}
void title_arg_2(guest_fixture &f) {
    f.put16(k0::TITLE_ARG, 2);
}
void arg_kept(guest_fixture &f) {
    f.put16(k0::TITLE_ARG, 0x55);
}
void title_arg(guest_fixture &f, uint32_t v) {
    EXPECT_EQ(f.get16(k0::TITLE_ARG), v);
}

const case_row rows[] = {
    {"MOVA 0 -> 1", 0, {0}, {"MOVA.BIN"}, {}, 1},
    {"MOVA 1 -> title 1", 0, {1}, {"MOVA.BIN"}, {}, 3, nullptr, [](guest_fixture &f) { title_arg(f, 1); }},
    {"MOVA 1 fast -> title 2, cursor 0",
     0,
     {1},
     {"MOVA.BIN"},
     {},
     3,
     [](guest_fixture &f) {
         fast(f);
         f.put16(k0::TITLE_CURSOR, 3);
     },
     [](guest_fixture &f) {
         title_arg(f, 2);
         EXPECT_EQ(f.get16(k0::TITLE_CURSOR), 0u);
     }},
    {"MOVA 5 runs again",
     0,
     {5},
     {"MOVA.BIN"},
     {},
     2,
     arg_kept,
     [](guest_fixture &f) { title_arg(f, 0x55); }},
    {"MOVA -1 with no flag -> bios, again",
     0,
     {0xFFFF},
     {"MOVA.BIN"},
     {"save write", "bios"},
     2,
     menu_reached_only},
    {"MOVA -1 fast -> title 2",
     0,
     {0xFFFF},
     {"MOVA.BIN"},
     {"save write"},
     3,
     fast,
     [](guest_fixture &f) { title_arg(f, 2); }},
    {"MOVA result 0x10000 is 0", 0, {0x10000}, {"MOVA.BIN"}, {}, 1},
    {"VNL 0 -> 2", 1, {0}, {"VNL.BIN"}, {}, 2},
    {"VNL 1 -> title 1", 1, {1}, {"VNL.BIN"}, {}, 3, nullptr, [](guest_fixture &f) { title_arg(f, 1); }},
    {"DEMO 0 -> title 0",
     2,
     {0},
     {"DEMO.BIN"},
     {},
     3,
     title_arg_2,
     [](guest_fixture &f) { title_arg(f, 0); }},
    {"DEMO -1", 2, {0xFFFF}, {"DEMO.BIN"}, {"save write", "bios"}, 2},
    {"TITLE 0 -> 6", 3, {0}, {"TITLE.BIN"}, {}, 6},
    {"TITLE 1 -> 8", 3, {1}, {"TITLE.BIN"}, {}, 8},
    {"TITLE 2 -> continue, 10", 3, {2}, {"TITLE.BIN"}, {"slots reset", "continue"}, 10},
    {"TITLE 3 -> 7 (whose versus case resets the slots before its load)",
     3,
     {3},
     {"TITLE.BIN"},
     {"slots reset"},
     7},
    {"TITLE 4 -> 4", 3, {4}, {"TITLE.BIN"}, {}, 4},
    {"TITLE -1 menu reached -> title 1",
     3,
     {0xFFFF},
     {"TITLE.BIN"},
     {"save write"},
     3,
     title_arg_2,
     [](guest_fixture &f) { title_arg(f, 1); }},
    {"TITLE 9 runs again", 3, {9}, {"TITLE.BIN"}, {}, 2},
    {"OPTION 0 -> title menu",
     4,
     {0},
     {"OPTION.BIN"},
     {},
     3,
     nullptr,
     [](guest_fixture &f) { title_arg(f, 2); }},
    {"OPTION -1", 4, {0xFFFF}, {"OPTION.BIN"}, {"save write", "bios"}, 2},
    {"attract -> title 0", 5, {0, 0}, {"VSTART.BIN", "VS.BIN"}, {"slots reset"}, 3},
    {"attract -1", 5, {0, 0xFFFF}, {"VSTART.BIN", "VS.BIN"}, {"slots reset", "save write", "bios"}, 2},
    {"TEST 0 -> 4", 6, {0}, {"TEST.BIN"}, {}, 4},
    {"TEST -1", 6, {0xFFFF}, {"TEST.BIN"}, {"save write", "bios"}, 2},
    {"TEST 1 -> ENDING at 06060004 -> 5", 6, {1, 0}, {"TEST.BIN", "ENDING.BIN"}, {}, 5},
    {"TEST 1 -> ENDING -1", 6, {1, 0xFFFF}, {"TEST.BIN", "ENDING.BIN"}, {"save write", "bios"}, 2},
    {"versus 0 -> 2", 7, {0}, {"VSTART.BIN"}, {"slots reset", "slots reset"}, 2},
    {"versus 1 -> VS.BIN",
     7,
     {1, 0},
     {"VSTART.BIN", "VS.BIN"},
     {"slots reset", "stage title 5", "slots reset"},
     2,
     [](guest_fixture &f) { f.put8(k0::STAGE_NUMBER, 5); }},
    {"versus 2 -> TVS.BIN",
     7,
     {2, 0},
     {"VSTART.BIN", "TVS.BIN"},
     {"slots reset", "stage title -3", "slots reset"},
     2,
     [](guest_fixture &f) { f.put8(k0::STAGE_NUMBER, 0xFD); }},
    {"versus -1", 7, {0xFFFF}, {"VSTART.BIN"}, {"slots reset", "save write", "bios", "slots reset"}, 2},
    {"versus module -1",
     7,
     {1, 0xFFFF},
     {"VSTART.BIN", "VS.BIN"},
     {"slots reset", "stage title 0", "save write", "bios", "slots reset"},
     2},
    {"START -1 first", 8, {0xFFFF}, {"START.BIN"}, {"save write", "bios"}, 2},
    {"START -1 second", 8, {0, 0xFFFF}, {"START.BIN"}, {"save write", "bios"}, 2},
    {"START easy -> 9",
     8,
     {0, 0},
     {"START.BIN"},
     {"story start", "save write", "stage title 7"},
     9,
     [](guest_fixture &f) {
         f.put8(k0::STAGE_NUMBER, 7);
         f.put8(k0::DIFFICULTY, 0);
     },
     [](guest_fixture &f) {
         EXPECT_EQ(f.get8(k0::CONTINUES_LEFT), 99u);
         for (uint32_t s = 0; s < 3; ++s) EXPECT_EQ(f.get8(k0::CHAR_RECORDS + 36 * s + 14), 0u);
     }},
    {"START normal",
     8,
     {0, 0},
     {"START.BIN"},
     {"story start", "save write", "stage title 0"},
     9,
     [](guest_fixture &f) { f.put8(k0::DIFFICULTY, 1); },
     [](guest_fixture &f) { EXPECT_EQ(f.get8(k0::CONTINUES_LEFT), 9u); }},
    {"START hard free select -> 10",
     8,
     {0, 0},
     {"START.BIN"},
     {"story start", "save write", "stage title 0"},
     10,
     [](guest_fixture &f) {
         f.put8(k0::DIFFICULTY, 2);
         // The start-up clears free_select_flag: START.BIN's first entry sets it again.
         g.on_entry = [](int n) {
             if (n == 2) g.f->put8(k0::FREE_SELECT, 1);
         };
         f.put8(k0::MATCH_ID + 0, 0xFF);
         f.put8(k0::MATCH_ID + 1, 4);
         f.put8(k0::MATCH_ID + 2, 0);
     },
     [](guest_fixture &f) {
         EXPECT_EQ(f.get8(k0::CONTINUES_LEFT), 3u);
         EXPECT_EQ(f.get8(k0::CHAR_RECORDS + 14), 0u) << "slot 0 not used";
         EXPECT_EQ(f.get8(k0::CHAR_RECORDS + 36 + 14), 200u);
         EXPECT_EQ(f.get8(k0::CHAR_RECORDS + 72 + 14), 200u);
     }},
    {"GAME 0 -> 11", 9, {0}, {"GAME.BIN"}, {}, 11},
    {"GAME 1 -> 12", 9, {1}, {"GAME.BIN"}, {}, 12},
    {"GAME 2 -> 10", 9, {2}, {"GAME.BIN"}, {}, 10},
    {"GAME 3 -> continue, 10", 9, {3}, {"GAME.BIN"}, {"continue"}, 10},
    {"GAME -1", 9, {0xFFFF}, {"GAME.BIN"}, {"save write", "bios"}, 2},
    {"EXP 0 -> 10", 10, {0}, {"EXP.BIN"}, {}, 10},
    {"EXP -1", 10, {0xFFFF}, {"EXP.BIN"}, {"save write", "bios"}, 2},
    {"EXP interpreted", 10, {}, {"EXP.BIN"}, {}, 10, nullptr, nullptr, "EXP.BIN"},
    {"OVER 1 -> continue, 10",
     11,
     {1},
     {"OVER.BIN"},
     {"slots reset", "continue"},
     10,
     [](guest_fixture &f) {
         f.put8(k0::CONTINUES_LEFT, 2);
         f.put8(k0::CONTINUE_OFFER, 1);
     },
     [](guest_fixture &f) { EXPECT_EQ(f.get8(k0::CONTINUES_LEFT), 1u); }},
    {"OVER 1 at 0 continues stays 0",
     11,
     {1},
     {"OVER.BIN"},
     {"slots reset", "continue"},
     10,
     [](guest_fixture &f) { f.put8(k0::CONTINUES_LEFT, 0); },
     [](guest_fixture &f) { EXPECT_EQ(f.get8(k0::CONTINUES_LEFT), 0u); }},
    {"OVER 0 -> save, 0", 11, {0}, {"OVER.BIN"}, {"save write"}, 0},
    {"OVER -1", 11, {0xFFFF}, {"OVER.BIN"}, {"save write", "bios"}, 2},
    {"OVER 6 runs again", 11, {6}, {"OVER.BIN"}, {}, 2},
    {"ENDING 0 -> save, 0", 12, {0}, {"ENDING.BIN"}, {"save write"}, 0},
    {"ENDING -1", 12, {0xFFFF}, {"ENDING.BIN"}, {"save write", "bios"}, 2},
};

TEST(ModeManager, EveryCaseAndResult) {
    for (const case_row &t : rows) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        setup(f, t.left_out);
        put_cases(f, mode2_runs(t.kase));
        f.put16(k0::TITLE_ARG, 0x55);
        if (t.pre) t.pre(f);
        if (std::string(t.left_out) != "") f.allow_miss(0x06060000);
        int entries = (int)t.results.size() + (std::string(t.left_out) != "" ? 1 : 0);
        g.script = t.results;
        g.stop_after = 1 + entries;
        run_manager(f);
        std::vector<std::string> loads(g.loads.begin() + 1, g.loads.end());
        EXPECT_EQ(loads, t.loads);
        EXPECT_EQ(g.side, t.side);
        EXPECT_EQ(f.get16(k0::MODE_WORD), t.mode);
        // The next case is the one the mode word names: its module was the refused load.
        static const char *const case_file[13] = {
            "MOVA.BIN",   "VNL.BIN",   "DEMO.BIN", "TITLE.BIN", "OPTION.BIN", "VSTART.BIN", "TEST.BIN",
            "VSTART.BIN", "START.BIN", "GAME.BIN", "EXP.BIN",   "OVER.BIN",   "ENDING.BIN"};
        EXPECT_EQ(g.refused, case_file[mode2_runs(t.kase)[t.mode]]) << "the case after it";
        if (t.check) t.check(f);
    }
}

// What each case passes and stores before its module runs.
TEST(ModeManager, ArgumentsAndStoresBeforeTheEntry) {
    struct row {
        const char *name;
        int kase;
        std::vector<uint32_t> results;
        void (*pre)(guest_fixture &);
        void (*check)(const std::vector<entry_rec> &);
    } cases[] = {
        {"MOVA clears title_menu_reached",
         0,
         {0},
         [](guest_fixture &f) { f.put8(k0::TITLE_MENU_REACHED, 1); },
         [](const std::vector<entry_rec> &l) { EXPECT_EQ(l[1].title_menu, 0u); }},
        {"DEMO clears title_menu_reached",
         2,
         {0},
         [](guest_fixture &f) { f.put8(k0::TITLE_MENU_REACHED, 1); },
         [](const std::vector<entry_rec> &l) { EXPECT_EQ(l[1].title_menu, 0u); }},
        {"TITLE with argument 2 sets title_menu_reached",
         3,
         {0},
         title_arg_2,
         [](const std::vector<entry_rec> &l) {
             EXPECT_EQ(l[1].title_menu, 1u);
             EXPECT_EQ(l[1].r4, 2u);
         }},
        {"TITLE with argument 1 clears it",
         3,
         {0},
         [](guest_fixture &f) {
             f.put8(k0::TITLE_MENU_REACHED, 1);
             f.put16(k0::TITLE_ARG, 1);
         },
         [](const std::vector<entry_rec> &l) {
             EXPECT_EQ(l[1].title_menu, 0u);
             EXPECT_EQ(l[1].r4, 1u);
         }},
        {"GAME sets game type 0",
         9,
         {0},
         [](guest_fixture &f) { f.put8(k0::GAME_TYPE, 3); },
         [](const std::vector<entry_rec> &l) { EXPECT_EQ(l[1].game_type, 0u); }},
        {"START enters 06060000 then 06060A78",
         8,
         {0, 0},
         nullptr,
         [](const std::vector<entry_rec> &l) {
             EXPECT_EQ(l[1].entry, 0x06060000u);
             EXPECT_EQ(l[2].entry, 0x06060A78u);
             EXPECT_EQ(l[2].file, "START.BIN");
         }},
        {"ENDING entered at 06060004 with R14 = 0",
         12,
         {0},
         nullptr,
         [](const std::vector<entry_rec> &l) {
             EXPECT_EQ(l[1].entry, 0x06060004u);
             EXPECT_EQ(l[1].r14, 0u);
         }},
        {"TEST's ending entered at 06060004 with R14 = 0",
         6,
         {1, 0},
         nullptr,
         [](const std::vector<entry_rec> &l) {
             EXPECT_EQ(l[2].file, "ENDING.BIN");
             EXPECT_EQ(l[2].entry, 0x06060004u);
             EXPECT_EQ(l[2].r14, 0u);
         }},
        {"versus: game type = result, module at 06060000",
         7,
         {2, 0},
         nullptr,
         [](const std::vector<entry_rec> &l) {
             EXPECT_EQ(l[2].file, "TVS.BIN");
             EXPECT_EQ(l[2].entry, 0x06060000u);
             EXPECT_EQ(l[2].game_type, 2u);
         }},
        {"OVER: offer cleared when no credits",
         11,
         {6},
         [](guest_fixture &f) {
             f.put8(k0::CONTINUE_OFFER, 1);
             f.put8(k0::CONTINUES_LEFT, 0);
         },
         [](const std::vector<entry_rec> &l) { EXPECT_EQ(l[1].r4, 0u); }},
        {"OVER: offer kept with credits, signed",
         11,
         {6},
         [](guest_fixture &f) {
             f.put8(k0::CONTINUE_OFFER, 0xFF);
             f.put8(k0::CONTINUES_LEFT, 1);
         },
         [](const std::vector<entry_rec> &l) { EXPECT_EQ(l[1].r4, 0xFFFFFFFFu); }},
    };
    for (const row &t : cases) {
        SCOPED_TRACE(t.name);
        guest_fixture f(&m_0krnl_module);
        setup(f);
        put_cases(f, mode2_runs(t.kase));
        if (t.pre) t.pre(f);
        g.script = t.results;
        g.stop_after = 1 + (int)t.results.size();
        run_manager(f);
        ASSERT_EQ(g.log.size(), 1 + t.results.size());
        t.check(g.log);
    }
}

// A versus start's 0 sets mode 2, seen when the versus case runs from another mode word (TITLE's 3).
TEST(ModeManager, VersusZeroGoesToModeTwo) {
    guest_fixture f(&m_0krnl_module);
    setup(f);
    put_cases(f, mode2_runs(3));  // mode 2 runs TITLE, mode 7 the versus case
    g.script = {3, 0};
    g.stop_after = 3;
    run_manager(f);
    EXPECT_EQ(g.loads, (std::vector<std::string>{"KESP_CHK.BIN", "TITLE.BIN", "VSTART.BIN"}));
    EXPECT_EQ(f.get16(k0::MODE_WORD), 2u);
    EXPECT_EQ(g.refused, "TITLE.BIN");
}

// The names are found by the whole string: a name that ends another one is not it, and a case table
// with an offset twice still ranks the cases in code order.
TEST(ModeManager, NamesByTheWholeStringAndOffsetsTwice) {
    guest_fixture f(&m_0krnl_module);
    setup(f);
    f.fill(k0::NAME_KESP_CHK + 13, k0::NAMES_END, 0);
    f.put_bytes(0x0601C0A4, {'X', 'D', 'E', 'M', 'O', '.', 'B', 'I', 'N', 0});
    f.put_bytes(0x0601C0B0, {'D', 'E', 'M', 'O', '.', 'B', 'I', 'N', 0});
    std::vector<int> order = identity();
    put_cases(f, order);
    f.put16(k0::MODE_CASES + 2 * 12, f.get16(k0::MODE_CASES));  // mode 12 = mode 0's case
    g.script = {0};
    g.stop_after = 2;
    run_manager(f);
    ASSERT_EQ(g.load_at.size(), 2u);
    EXPECT_EQ(g.loads[1], "DEMO.BIN") << "mode 2 is still the third case";
    EXPECT_EQ(gt_hex(g.load_at[1]), gt_hex(0x0601C0B0)) << "the whole name, not the end of XDEMO.BIN";
}

// A mode word outside 0..12 runs no case: frames go by until the word names a case again.
TEST(ModeManager, AModeWordWithoutACaseWaitsForFrames) {
    guest_fixture f(&m_0krnl_module);
    setup(f);
    put_cases(f, mode2_runs(9));  // mode 2 runs GAME, mode 9 runs DEMO
    int frames = 0;
    f.stub(k0::F_060043DC, [&f, &frames](sh2_ctx &) {
        if (++frames == 3) f.put16(k0::MODE_WORD, 9);
    });
    g.on_entry = [](int n) {
        if (n == 2) g.f->put16(k0::MODE_WORD, 13);
    };
    g.script = {0x7FFF};  // GAME's unknown result leaves the word at 13
    g.stop_after = 2;
    run_manager(f);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(g.loads, (std::vector<std::string>{"KESP_CHK.BIN", "GAME.BIN"}));
    EXPECT_EQ(f.get16(k0::MODE_WORD), 9u);
}

}  // namespace
