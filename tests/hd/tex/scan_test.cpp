// The texpack scan: replacement file names, model order and choice, the root order, trees on disk
// and inside a pack, and what it skips.
#include <sys/wait.h>
#include <unistd.h>

#include "hd/pack_writer.h"
#include "tex_fixture.h"

using namespace tt;

namespace {

// These tests build small replacement trees on disk or in a pack file, run the scan and read the
// result back from the shared state `tx`: models in one list across the kinds, a map from key to
// entry index in each model, and the chosen model per kind. The environment variables and any pack
// must be in place before the scan, because it runs once until `gfx_tex_reset_for_tests` clears
// it. Tests that need several scans therefore loop over a table and reset at the top of each row.
// In the calls here, kind 0 is sprites, 1 is tiles and 2 is portraits.
const char *const K = "0123456789abcdef";  // a key's 16 digits

// The key comes from exactly 16 hex digits in either case, and the extension must be .png, also in
// either case. A suffix that means nothing does not reject the file: `_8x16_m1` is still taken,
// with class 0.
TEST(TexNames, TheFileNameTable) {
    struct row {
        const char *name;
        // Passed on to `parse_name`. It decides whether a `_g` suffix counts: `_g3` gives widen 3
        // with it and 0 without it.
        int redrawn;
        int taken;
        uint64_t key;
        // In the rows, class 1 needs both an 8x8 or 8x16 size and `_m0`, 2 comes from `_c16` and 4
        // from `_bm`. The bank is read as hex, so `_b1F` gives 0x1F, and -1 means that the name
        // has none. `_bm3` must not be read as a bank.
        int cls, bank, widen;
    } rows[] = {
        {"0123456789abcdef.png", 0, 1, 0x0123456789abcdefull, 0, -1, 0},
        {"0123456789abcde.png", 0, 0, 0, 0, -1, 0},
        {"0123456789ABCDEF.PNG", 0, 1, 0x0123456789abcdefull, 0, -1, 0},
        {"0123456789abcdeG.png", 0, 0, 0, 0, -1, 0},
        {"0123456789abcdef.jpg", 0, 0, 0, 0, -1, 0},
        {"0123456789abcdef_8x16_m0.png", 0, 1, 0x0123456789abcdefull, 1, -1, 0},
        {"0123456789abcdef_8x8_m0.png", 0, 1, 0x0123456789abcdefull, 1, -1, 0},
        {"0123456789abcdef_8x16_m1.png", 0, 1, 0x0123456789abcdefull, 0, -1, 0},
        {"0123456789abcdef_16x16_m0.png", 0, 1, 0x0123456789abcdefull, 0, -1, 0},
        {"0123456789abcdef_8x16.png", 0, 1, 0x0123456789abcdefull, 0, -1, 0},
        {"0123456789abcdef-8x16_m0.png", 0, 1, 0x0123456789abcdefull, 0, -1, 0},
        {"0123456789abcdef_16x16_c16.png", 0, 1, 0x0123456789abcdefull, 2, -1, 0},
        {"0123456789abcdef_64x32_bm3.png", 0, 1, 0x0123456789abcdefull, 4, -1, 0},
        {"0123456789abcdef_32x32_m2_b1F.png", 0, 1, 0x0123456789abcdefull, 0, 0x1F, 0},
        {"0123456789abcdef_32x32_m2_b7f0.png", 0, 1, 0x0123456789abcdefull, 0, 0x7F0, 0},
        {"0123456789abcdef_32x32_bm2.png", 0, 1, 0x0123456789abcdefull, 4, -1, 0},
        {"0123456789abcdef_32x32_m2_g3.png", 1, 1, 0x0123456789abcdefull, 0, -1, 3},
        {"0123456789abcdef_32x32_m2_g3.png", 0, 1, 0x0123456789abcdefull, 0, -1, 0},
        {"0123456789abcdef_32x32_m2_g0.png", 1, 1, 0x0123456789abcdefull, 0, -1, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(std::string(r.name) + (r.redrawn ? " (redrawn)" : ""));
        tex_name_info info;
        // A failed ASSERT ends the whole test, so a wrong verdict on one name also hides the rows
        // after it.
        ASSERT_EQ(parse_name(r.name, r.redrawn, &info), r.taken);
        // For a refused name the other columns are just fillers, and `info` is not looked at.
        if (!r.taken) continue;
        EXPECT_EQ(info.key, r.key);
        EXPECT_EQ(info.cls, r.cls);
        EXPECT_EQ(info.bank, r.bank);
        EXPECT_EQ(info.widen, r.widen);
    }
}

using TexScan = TexTest;

// Images lying directly in a kind's folder form a model called "pack", which goes before the named
// folders; those are sorted without regard to case, so alpha precedes Beta and Zeta. Beta holds no
// image and still counts as a model, which makes 4 sprite models with 3 sprite entries.
TEST_F(TexScan, ModelsInOrderWithPackFirstAndBankedKeys) {
    fs::path sp = dir / "tp" / "sprites";
    put(sp / (std::string(K) + "_8x8_m0.png"), png(4, 4, 0xFF0000FF));
    put(sp / "notes.txt", "x");
    put(sp / "Zeta" / (std::string("00000000000000a1") + ".png"), png(2, 2, 0xFF00FF00));
    put(sp / "alpha" / "sub" / "deeper" / "00000000000000a2_32x32_m2_b1F.png", png(2, 2, 0xFF00FF00));
    put(sp / "Beta" / "readme.md", "not an image");
    put(dir / "tp" / "tiles" / "t1" / "00000000000000b1_16x16_c16.png", png(2, 2, 0xFFFFFFFF));
    std::string log = scan();
    ASSERT_EQ(tx.model_count, 5);
    const char *names[] = {"pack", "alpha", "Beta", "Zeta", "t1"};
    for (int i = 0; i < 5; i++) EXPECT_STREQ(tx.models[i].name, names[i]) << "model " << i;
    EXPECT_EQ(tx.chosen_model[0], 0) << "pack comes first and has images";
    // `chosen_model` holds an index into the list shared by the kinds, not a position within the
    // kind: t1 is the first tiles model but sits at 4. The value -1 stands for a kind with nothing
    // to show.
    EXPECT_EQ(tx.chosen_model[1], 4);
    EXPECT_EQ(tx.chosen_model[2], -1);
    EXPECT_EQ(tx.entry_count, 4);
    int32_t v = -1;
    // A file with a bank is stored under its key mixed with the bank, and `base_key` keeps the
    // plain key. Looking up 0xa2 alone must miss, or the replacement would be shown for the wrong
    // bank.
    ASSERT_TRUE(map_get(&tx.models[1].map, 0xa2 ^ gfx_tex_bank_mix(0x1F), &v)) << "a deep banked file";
    EXPECT_EQ(tex_entry(v)->base_key, 0xa2u);
    EXPECT_FALSE(map_get(&tx.models[1].map, 0xa2, &v));
    // Entries are numbered in scan order, so entry 0 is the loose file of the "pack" model.
    EXPECT_EQ(tex_entry(0)->cls, 1);
    EXPECT_EQ(std::string(tex_entry(0)->path), (sp / (std::string(K) + "_8x8_m0.png")).string());
    EXPECT_NE(log.find("gfx: HD sprites: 4 model(s), showing pack"), std::string::npos) << log;
    EXPECT_NE(log.find("gfx: HD tiles: 1 model(s), showing t1"), std::string::npos) << log;
    EXPECT_NE(log.find("gfx: HD portraits: 0 model(s), showing original"), std::string::npos) << log;
    EXPECT_NE(log.find("gfx: HD textures: 4 replacement(s) in " + (dir / "tp").string() +
                       ", 0 reference palette(s), atlas 8 x 2048^2"),
              std::string::npos)
        << log;
    // The second call gives the entry count again without adding entries.
    EXPECT_EQ(gfx_tex_init(), 4u) << "the scan runs once";
}

// 70 folders, m00 to m69, each with one image under its own key. The list stops at 64 models, so
// m63 is the last one kept, and the entry count of 64 shows that the files of the other six are
// not registered either.
TEST_F(TexScan, TheSixtyFifthModelIsIgnored) {
    for (int i = 0; i < 70; i++) {
        char name[32];
        snprintf(name, sizeof name, "m%02d", i);
        char file[40];
        snprintf(file, sizeof file, "%016x.png", i + 1);
        put(dir / "tp" / "sprites" / name / file, png(1, 1, 0xFF000000));
    }
    scan();
    EXPECT_EQ(tx.model_count, 64);
    EXPECT_STREQ(tx.models[63].name, "m63");
    EXPECT_EQ(gfx_hd_model_count(0), 64);
    EXPECT_EQ(tx.entry_count, 64);
}

TEST_F(TexScan, ModelSwitchesAndChoices) {
    // The same key in three models is no clash, since every model has its own map.
    for (const char *m : {"a", "b", "c"})
        put(dir / "tp" / "tiles" / m / "0000000000000001.png", png(1, 1, 0));
    struct row {
        const char *name;
        // A comma-separated list of kind=name pairs; the tests read back the tiles choice alone.
        const char *models;  // BV_TEX_MODELS, null = unset
        const char *shown;
    } rows[] = {
        {"unset: the first with images", nullptr, "a"},
        {"a known name", "sprites=zz,tiles=b", "b"},
        {"an unknown name keeps the default", "tiles=nope", "a"},
        {"original: no replacement", "tiles=original", "original"},
        {"case is ignored", "tiles=C", "c"},
        {"an unknown kind is ignored", "tile=b,junk", "a"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Without the reset the scan would not run again, and the row would see the choice made by
        // the row before it.
        gfx_tex_reset_for_tests();
        if (r.models)
            setenv("BV_TEX_MODELS", r.models, 1);
        else
            unsetenv("BV_TEX_MODELS");
        scan();
        EXPECT_STREQ(gfx_hd_get_model(1), r.shown);
    }
    // The last row left a value behind; it is removed so that the cycling starts from the default,
    // a.
    unsetenv("BV_TEX_MODELS");
    gfx_tex_reset_for_tests();
    scan();
    // Cycling, both ways, through "original".
    const char *forward[] = {"b", "c", "original", "a"};
    // "original" takes one place in the ring after the last model: a, b, c, original, then a
    // again.
    for (const char *want : forward) EXPECT_STREQ(gfx_hd_cycle(1, 1), want);
    EXPECT_STREQ(gfx_hd_cycle(1, 1), "b");
    gfx_hd_set_model(1, "original");
    EXPECT_STREQ(gfx_hd_cycle(1, -1), "c") << "back from original: the last";
    EXPECT_STREQ(gfx_hd_cycle(1, -1), "b");
    // Kind 4 has no models here, and cycling it still returns a usable name instead of null.
    EXPECT_STREQ(gfx_hd_cycle(4, 1), "original");
    // Choosing what is chosen raises nothing; a change raises the rebuild and logs.
    tx.hd_changed = tx.tiles_dirty = 0;
    // The backward steps left b chosen, so "B" is the same model once case is ignored and must not
    // raise the flag.
    gfx_hd_set_model(1, "B");
    EXPECT_EQ(tx.hd_changed, 0);
    testing::internal::CaptureStderr();
    // A real change in the tiles kind raises two flags, the general one and the one for the tile
    // tables.
    gfx_hd_set_model(1, "a");
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tx.hd_changed, 1);
    EXPECT_EQ(tx.tiles_dirty, 1);
    EXPECT_NE(log.find("gfx: HD tiles: a"), std::string::npos) << log;
    tx.hd_changed = 0;
    // An unknown name, an empty one and null all leave the choice as it was; none of them means
    // "original".
    gfx_hd_set_model(1, "unknown");
    gfx_hd_set_model(1, "");
    gfx_hd_set_model(1, nullptr);
    EXPECT_EQ(tx.hd_changed, 0);
    EXPECT_STREQ(gfx_hd_get_model(1), "a");
    EXPECT_STREQ(gfx_hd_model_name(1, 2), "c");
    // The three models have indices 0 to 2, and the index just past them names "original".
    EXPECT_STREQ(gfx_hd_model_name(1, 3), "original");
    // Redrawn art switch.
    EXPECT_EQ(gfx_hd_set_art(0), 1);
    // Only a call that alters the switch raises the flag. The result is not the previous setting:
    // switching off twice gives 1 both times, and switching on gives 0.
    EXPECT_EQ(tx.hd_changed, 1);
    tx.hd_changed = 0;
    EXPECT_EQ(gfx_hd_set_art(0), 1);
    EXPECT_EQ(tx.hd_changed, 0);
    EXPECT_EQ(gfx_hd_set_art(1), 0);
}

TEST_F(TexScan, ChoicesBeforeTheScanAreRemembered) {
    put(dir / "tp" / "portraits" / "x" / "0000000000000001.png", png(1, 1, 0));
    put(dir / "tp" / "portraits" / "y" / "0000000000000001.png", png(1, 1, 0));
    // No model exists yet, so the name itself has to be kept and handed back. After the scan it
    // must win over x, which the default would have picked.
    gfx_hd_set_model(2, "y");
    EXPECT_STREQ(gfx_hd_get_model(2), "y");
    EXPECT_STREQ(gfx_hd_get_model(0), "original");
    EXPECT_EQ(gfx_tex_set(1, 0), 1);
    // The value "0" would still turn textures off, because the variable counts by being present.
    // Finding them on after the scan therefore proves that the earlier call took precedence.
    setenv("BV_TEX_OFF", "0", 1);
    scan();
    EXPECT_STREQ(gfx_hd_get_model(2), "y");
    EXPECT_EQ(tx.textures_on, 1) << "gfx_tex_set ran first: BV_TEX_OFF does not apply";
    EXPECT_EQ(tx.text_on, 0);
}

// BV_TEX_OFF and BV_TEX_STATS count as set whatever their value, even "0", while BV_TEXT_MONO goes
// by its value: "1yes" is on and "0" is off.
TEST_F(TexScan, SwitchesByTheirOwnRules) {
    struct row {
        const char *name, *var, *value;
        int textures_on, text_mono, stats_on;
    } rows[] = {
        {"BV_TEX_OFF present with 0", "BV_TEX_OFF", "0", 0, 0, 0},
        {"BV_TEX_OFF empty", "BV_TEX_OFF", "", 0, 0, 0},
        {"BV_TEXT_MONO 1", "BV_TEXT_MONO", "1yes", 1, 1, 0},
        {"BV_TEXT_MONO 0", "BV_TEXT_MONO", "0", 1, 0, 0},
        {"BV_TEX_STATS present", "BV_TEX_STATS", "0", 1, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        gfx_tex_reset_for_tests();
        // All three are cleared first, so that a row is affected by its own variable and not by
        // one left from an earlier row.
        for (const char *s : {"BV_TEX_OFF", "BV_TEXT_MONO", "BV_TEX_STATS"}) unsetenv(s);
        setenv(r.var, r.value, 1);
        // This test puts no textures on disk, so the switches are shown to be read even when there
        // is nothing to replace.
        scan("missing");
        EXPECT_EQ(tx.textures_on, r.textures_on);
        EXPECT_EQ(tx.text_mono, r.text_mono);
        EXPECT_EQ(tx.stats_on, r.stats_on);
    }
}

// In the first row all three sources are available at once, and the later rows take them away one
// by one. An empty variable counts as unset, which is why the third row reaches the mounted pack.
TEST_F(TexScan, TheRootOrder) {
    fs::create_directories(dir / "p" / "sprites");
    fs::create_directories(dir / "d");
    std::string packfile = (dir / "hd.bvp").string();
    ASSERT_TRUE(tw_write(packfile, tw_build({{"texpack/sprites/m/0000000000000001.png", png(1, 1, 0)}})));
    struct row {
        const char *name;
        const char *pack, *dirv;
        int mounted;
        std::string root;
    } rows[] = {
        {"BV_TEX_PACK first", "p", "d", 1, (dir / "p").string()},
        {"then BV_TEX_DIR", "", "d", 1, (dir / "d").string()},
        {"then the mounted pack", "", "", 1, "bvp:texpack"},
        {"then beside the program", nullptr, nullptr, 0, "texpack"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        gfx_tex_reset_for_tests();
        // Rows leave their pack mounted, and the last row needs none, so unmounting comes before
        // the choice to mount.
        bvpack_unmount();
        if (r.mounted) {
            ASSERT_EQ(bvpack_mount(packfile.c_str()), 0);
        }
        unsetenv("BV_TEX_PACK");
        unsetenv("BV_TEX_DIR");
        // The path is a temporary that lives until the end of the statement. That is long enough,
        // as `setenv` copies the string.
        if (r.pack) setenv("BV_TEX_PACK", r.pack[0] ? (dir / r.pack).c_str() : "", 1);
        if (r.dirv) setenv("BV_TEX_DIR", r.dirv[0] ? (dir / r.dirv).c_str() : "", 1);
        testing::internal::CaptureStderr();
        gfx_tex_init();
        std::string log = testing::internal::GetCapturedStderr();
        std::string root = tx.root;
        // Just the end of the root is compared, because the folder beside the program has a prefix
        // that the test does not know.
        EXPECT_TRUE(root.size() >= r.root.size() &&
                    root.compare(root.size() - r.root.size(), r.root.size(), r.root) == 0)
            << root;
        if (std::string(r.name) == "then beside the program") {
            EXPECT_EQ(log, "") << "a root that is not a folder: nothing said";
            EXPECT_EQ(gfx_tex_layers_wanted(), 0u);
        }
        if (std::string(r.name) == "then the mounted pack") {
            EXPECT_EQ(tx.entry_count, 1);
        }
    }
}

// Links that lead nowhere and folders that cannot be read are passed over; the scan runs in a child
// that has given up root's right to read anything.
TEST_F(TexScan, ADanglingLinkAndAnUnreadableFolderAreSkipped) {
    fs::path m = dir / "tp" / "sprites" / "m";
    put(m / "0000000000000001.png", png(1, 1, 0));
    put(m / "locked" / "0000000000000002.png", png(1, 1, 0));
    fs::create_symlink(dir / "nowhere", m / "0000000000000003.png.dir");
    fs::create_directory_symlink(dir / "gone", m / "gone");
    fs::create_directory_symlink(m, m / "loop");  // a link back to its own folder
    fs::permissions(m / "locked", fs::perms::none);
    // The child may run as another user, who needs read and search rights on every folder from m
    // up to the test folder. Without them the plain file would be missed too, and the test would
    // fail for the wrong reason. The locked folder is not on this path and stays closed.
    for (fs::path p = m; p != dir.parent_path(); p = p.parent_path())
        fs::permissions(p, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec |
                               fs::perms::group_read | fs::perms::group_exec);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group has to be dropped before the user, since after `setuid` the process no longer
        // has the right to change its group. A run that did not start as root skips this: mode
        // none shuts out the owner as well.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        setenv("BV_TEX_DIR", (dir / "tp").c_str(), 1);
        gfx_tex_init();
        // The plain file once: the loop back to its own folder is not entered again.
        int32_t v;
        // Entering the loop would register key 1 a second time. The map would still show one key,
        // so the entry count is what reveals it.
        bool plain = map_get(&tx.models[0].map, 1, &v);
        bool locked = map_get(&tx.models[0].map, 2, &v);
        // `_exit` leaves at once, so the child runs neither the parent's exit handlers nor the
        // rest of the test program.
        _exit(plain && !locked && tx.entry_count == 1 ? 0 : 10 + tx.entry_count);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "90: could not drop root; 10 + n: n entries, the locked one among them";
}

// A link to "." and one to a sibling folder: every folder is entered once, so each file is registered
// once, whichever way it can be reached (two links to "." would otherwise list the folder 2^24 times).
TEST_F(TexScan, AFolderReachedAgainThroughALinkIsNotEnteredAgain) {
    fs::path m = dir / "tp" / "sprites" / "m";
    put(m / "0000000000000001.png", png(1, 1, 0));
    put(m / "a" / "0000000000000002.png", png(1, 1, 0));
    put(m / "b" / "0000000000000003.png", png(1, 1, 0));
    fs::create_directory_symlink(".", m / "self");
    // A relative target is resolved from the folder that holds the link, so this one leads from
    // m/b to m/a.
    fs::create_directory_symlink("../a", m / "b" / "sibling");
    fs::path other = dir / "tp" / "sprites" / "n";
    put(other / "0000000000000004.png", png(1, 1, 0));
    fs::create_directory_symlink(m / "a", other / "linked");  // another model may reach the same folder
    scan();
    ASSERT_EQ(tx.model_count, 2);
    // Model m has keys 1, 2 and 3, and n has 4 and, through its link, 2. The record of entered
    // folders is thus kept per model, and the total is 3 + 2 = 5 entries. Checking `used` alone
    // would not do, since a file registered twice takes one key.
    EXPECT_EQ(tx.models[0].map.used, 3u);
    EXPECT_EQ(tx.models[1].map.used, 2u);
    EXPECT_EQ(tx.entry_count, 5) << "a file registered once per model that reaches it";
}

TEST_F(TexScan, InsideAPackTheNamesStayPackNames) {
    std::string packfile = (dir / "hd.bvp").string();
    ASSERT_TRUE(tw_write(packfile,
                         tw_build({{"texpack/sprites/m/00000000000000c1_8x16_m0.png", png(3, 2, 0xFF336699)},
                                   {"texpack/sprites/m/sub/00000000000000c2.png", png(1, 1, 0)},
                                   {"texpack/sprites/Loose/x.txt", "x"},
                                   {"texpack/tiles/0000000000000001_8x8_c16.png", png(1, 1, 0)}})));
    ASSERT_EQ(bvpack_mount(packfile.c_str()), 0);
    testing::internal::CaptureStderr();
    gfx_tex_init();
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("in bvp:texpack,"), std::string::npos) << log;
    ASSERT_EQ(tx.entry_count, 3);
    // Indices run across the kinds, so the model is looked up by kind and name instead of assuming
    // a position.
    int m = model_of(0, "m");
    ASSERT_GE(m, 0);
    int32_t v = -1;
    ASSERT_TRUE(map_get(&tx.models[m].map, 0xc1, &v));
    gfx_tex_entry *e = tex_entry(v);
    EXPECT_STREQ(e->path, "bvp:texpack/sprites/m/00000000000000c1_8x16_m0.png");
    EXPECT_EQ(e->cls, 1);
    EXPECT_STREQ(tx.models[model_of(1, "pack")].name, "pack");
    load_entry(e);
    EXPECT_EQ(e->state, TEX_READY);
    EXPECT_EQ(e->width, 3);
    // The colour was given as 0xFF336699 and its lowest byte is red, so the pixel's bytes are 99
    // 66 33 FF.
    EXPECT_EQ(e->pixels[0], 0x99);
    // With the pack gone, a pack path is never looked for on the file system, even where a folder of
    // that name lies in the working folder.
    ASSERT_TRUE(map_get(&tx.models[m].map, 0xc2, &v));
    // This entry has not been loaded yet, so its file must be read after the pack is gone.
    gfx_tex_entry *e2 = tex_entry(v);
    bvpack_unmount();
    fs::path cwd = fs::current_path();
    // Taken as a relative path, the pack name would now lead to the file put in place below. The
    // load has to fail rather than pick that file up.
    fs::current_path(dir);
    put(dir / "bvp:texpack" / "sprites" / "m" / "sub" / "00000000000000c2.png", png(1, 1, 0));
    testing::internal::CaptureStderr();
    load_entry(e2);
    log = testing::internal::GetCapturedStderr();
    // The working folder belongs to the whole process, so it is restored before anything else
    // runs.
    fs::current_path(cwd);
    EXPECT_EQ(e2->state, TEX_FAILED);
    EXPECT_NE(log.find("HD texture bvp:texpack/sprites/m/sub/00000000000000c2.png: cannot read"),
              std::string::npos)
        << log;
}

}  // namespace

namespace {

int g_list_reads;
// Stands in for the stage-layer reader: it reports success for any path and counts its calls.
int list_exists(const char *) {
    return ++g_list_reads, 1;
}

TEST_F(TexScan, RedrawnArtBitmapsAndLayerFolders) {
    fs::path tp = dir / "tp";
    put(tp / "redibujado" / "a" / "b" / "0000000000000001_16x16_m1_g3.png", png(1, 1, 0));
    put(tp / "redibujado" / "0000000000000002_16x16_m1.png", png(1, 1, 0));
    put(tp / "tiles" / "Stage" / "0000000000000003_8x8_c16.png", png(1, 1, 0));
    put(tp / "bitmaps" / "stage" / "0000000000000004_64x64_bm3.png", png(1, 1, 0));
    put(tp / "bitmaps" / "newone" / "0000000000000005_64x64_bm3.png", png(1, 1, 0));
    put(tp / "bitmaps" / "loose.png", png(1, 1, 0));
    fs::create_directories(tp / "layers" / "Night");
    fs::create_directories(tp / "layers" / "STAGE");
    put(tp / "layers" / "layers.txt", "");
    gfx_tex_layers.read_list = list_exists;
    std::string log = scan();
    // Two layer folders are present, and the list is still read once for the whole scan.
    EXPECT_EQ(g_list_reads, 1);
    int stage = model_of(1, "Stage"), night = model_of(1, "Night"), fresh = model_of(1, "newone");
    ASSERT_TRUE(stage >= 0 && night >= 0 && fresh >= 0);
    // Names are matched without case, so bitmaps/stage and layers/STAGE both end up in the tiles
    // model Stage, which then holds keys 3 and 4. The file loose.png has no key in its name and
    // adds nothing.
    EXPECT_EQ(tx.models[stage].map.used, 2u) << "the bitmaps folder joins the tiles model of its name";
    EXPECT_EQ(tx.models[stage].layers, 1);
    EXPECT_EQ(tx.models[night].layers, 1) << "a layer folder without a tiles model makes one";
    EXPECT_EQ(tx.models[night].map.used, 0u);
    EXPECT_EQ(tx.models[fresh].map.used, 1u);
    EXPECT_EQ(tx.chosen_model[1], stage);
    int32_t v;
    ASSERT_TRUE(map_get(&tx.models[stage].map, 4, &v));
    EXPECT_EQ(tex_entry(v)->cls, 4);
    ASSERT_GE(tx.art_model, 0);
    // Redrawn art gets a model of its own with kind -1, which keeps it out of the kinds a player
    // can cycle through. Its files are found at any depth, here directly in the folder and two
    // levels down.
    EXPECT_EQ(tx.models[tx.art_model].kind, -1);
    ASSERT_TRUE(map_get(&tx.models[tx.art_model].map, 1, &v));
    EXPECT_EQ(tex_entry(v)->redrawn, 1);
    EXPECT_EQ(tex_entry(v)->widen_by, 3);
    EXPECT_NE(log.find("gfx: HD redrawn art: 2 replacement(s)"), std::string::npos) << log;
    // Without the stage-layer reader the layer folders are not looked at.
    gfx_tex_reset_for_tests();
    // Clearing the structure removes the reader; the reset above is what lets the scan run again.
    gfx_tex_layers = {};
    scan();
    EXPECT_EQ(model_of(1, "Night"), -1);
}

TEST_F(TexScan, TheSameKeyTwiceInOneModel) {
    put(dir / "tp" / "sprites" / "m" / "a" / "0000000000000001.png", png(1, 1, 0));
    put(dir / "tp" / "sprites" / "m" / "b" / "0000000000000001_8x8_m0.png", png(1, 1, 0));
    scan();
    ASSERT_EQ(tx.entry_count, 2) << "both entries stay";
    int32_t v;
    ASSERT_TRUE(map_get(&tx.models[0].map, 1, &v));
    // Folder a is listed before b, so its file is entry 0 and the one in b is entry 1. The
    // `_8x8_m0` suffix does not change the key, so the second file replaces the first in the map.
    EXPECT_EQ(v, 1) << "the later one in the sorted listing takes the key";
}

}  // namespace

namespace {

// The layer count falls back to 8 when the variable is unset, 0 or not a number, and is cut to 64
// when larger. The line in meta.jsonl supplies the one reference palette that the log reports.
TEST_F(TexScan, TheAtlasSizeTheTablesAndTheReferencePalettes) {
    put(dir / "tp" / "sprites" / "m" / "0000000000000001.png", png(1, 1, 0));
    put(dir / "tp" / "meta.jsonl", "{\"key\":\"0000000000000001\",\"pal\":\"ff0000\"}\n");
    struct row {
        const char *name, *value;
        int layers;
    } rows[] = {{"unset", nullptr, 8}, {"0", "0", 8}, {"3", "3", 3}, {"70", "70", 64}, {"junk", "x", 8}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        gfx_tex_reset_for_tests();
        if (r.value)
            setenv("BV_TEX_LAYERS", r.value, 1);
        else
            unsetenv("BV_TEX_LAYERS");
        std::string log = scan();
        EXPECT_EQ(tx.atlas_layers, r.layers);
        EXPECT_EQ(gfx_tex_layers_wanted(), (uint32_t)r.layers);
        EXPECT_NE(log.find(", 1 reference palette(s), atlas " + std::to_string(r.layers) + " x 2048^2"),
                  std::string::npos)
            << log;
    }
    ASSERT_NE(tx.palette, nullptr);
    ASSERT_NE(tx.tile_map, nullptr);
    EXPECT_EQ(tx.tiles_dirty, 1);
    // Reading the last word of each table checks that it has its full length and starts out
    // zeroed.
    EXPECT_EQ(tx.palette[TEX_PALETTE_WORDS - 1], 0u);
    EXPECT_EQ(tx.tile_map[TEX_TILE_WORDS - 1], 0u);
    EXPECT_STREQ(gfx_hd_get_model(4), "original");
    EXPECT_STREQ(gfx_hd_model_name(4, 0), "original");
}

TEST_F(TexScan, TheFirstFrameAfterTheScanRebuildsEvenWithTexturesOff) {
    put(dir / "tp" / "sprites" / "m" / "0000000000000001.png", png(1, 1, 0));
    setenv("BV_TEX_OFF", "1", 1);
    scan();
    // The first call reports a rebuild although textures are off, and the second does not, so the
    // request left by the scan is used up once.
    EXPECT_EQ(gfx_tex_begin(1), 1);
    EXPECT_EQ(tx.hd_now, 0);
    EXPECT_EQ(gfx_tex_begin(1), 0);
}

}  // namespace
