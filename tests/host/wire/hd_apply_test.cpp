// The shell's settings reaching HD art through the wired hooks: a real pack mounted, the texpack
// scanned from it, and apply_port_settings choosing the models.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "hd/bvpack.h"
#include "hd/gfx_tex.h"
#include "hd/pack_writer.h"
#include "host/bv_host.h"
#include "settings/bv_port.h"

namespace {

struct HdApply : ::testing::Test {
    std::string pack;
    void SetUp() override {
        char t[] = "/tmp/bv_hdapply_XXXXXX";
        ASSERT_NE(mkdtemp(t), nullptr);
        pack = std::string(t) + "/hd.bvp";
        // Values inherited from the calling shell must not decide what the rows check.
        for (const char *s : {"BV_TEX_OFF", "BV_TEX_PACK", "BV_TEX_DIR", "BV_TEX_MODELS", "BV_TEX_DUMP"})
            unsetenv(s);
        setenv("BV_TEX_SYNC", "2", 1);
        bv_host_wire();
    }
    void TearDown() override {
        bvpack_unmount();
        gfx_tex_reset_for_tests();
        // The last row leaves this at 1, which would carry over into later tests in the same
        // process.
        keldar_view = 0;
        std::filesystem::remove_all(std::filesystem::path(pack).parent_path());
        bv_host_ops_neutral();
    }
};

TEST_F(HdApply, SettingsChooseTheModelsThePackOffers) {
    struct row {
        const char *name;
        int sprites_in_pack, textures, text, characters, keldar;
        const char *sprite_name, *tile_name;
        // Indexed by kind: sprites, tiles, portraits, then one the pack has no files for, so it
        // stays "original" in every row.
        const char *want[4];
        int textures_on, text_on, art_off;
    } rows[] = {
        {"all on, names empty or original: the first models",
         1,
         1,
         1,
         1,
         0,
         "",
         "original",
         {"s1", "t1", "p1", "original"},
         1,
         1,
         0},
        {"chosen names", 1, 1, 0, 1, 0, "S2", "t2", {"s2", "t2", "p1", "original"}, 1, 0, 0},
        {"a pack without sprites: no HD characters",
         0,
         1,
         1,
         1,
         0,
         "s2",
         "",
         {"original", "t1", "p1", "original"},
         1,
         1,
         0},
        {"HD textures off: characters only",
         1,
         0,
         1,
         1,
         0,
         "",
         "t2",
         {"s1", "original", "original", "original"},
         1,
         0,
         1},
        {"characters off", 1, 1, 1, 0, 0, "s2", "t2", {"original", "t2", "p1", "original"}, 1, 1, 0},
        {"the console view on",
         1,
         1,
         1,
         1,
         1,
         "s2",
         "t2",
         {"original", "original", "original", "original"},
         0,
         0,
         1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<tw_file> files = {{"texpack/tiles/t1/0000000000000001.png", "x"},
                                      {"texpack/tiles/t2/0000000000000002.png", "x"},
                                      {"texpack/portraits/p1/0000000000000003.png", "x"}};
        if (r.sprites_in_pack) {
            files.push_back({"texpack/sprites/s1/0000000000000004.png", "x"});
            files.push_back({"texpack/sprites/s2/0000000000000005.png", "x"});
        }
        // Without this, s1 and s2 from the second row could still be on offer in the third, whose
        // pack has no sprites.
        bvpack_unmount();
        gfx_tex_reset_for_tests();
        ASSERT_TRUE(tw_write(pack, tw_build(files)));
        ASSERT_EQ(bv_host_ops.pack_mount(pack.c_str()), 0);
        testing::internal::CaptureStderr();
        gfx_hd_hooks.tex_init();
        testing::internal::GetCapturedStderr();
        bv_port_defaults(&bv_port);
        bv_port.hd_textures = r.textures;
        bv_port.hd_text = r.text;
        bv_port.hd_characters = r.characters;
        snprintf(bv_port.tex_sprites, sizeof bv_port.tex_sprites, "%s", r.sprite_name);
        snprintf(bv_port.tex_tiles, sizeof bv_port.tex_tiles, "%s", r.tile_name);
        // Empty names, so an expected p1 comes from the fallback to the first model.
        bv_port.tex_portraits[0] = bv_port.tex_font[0] = bv_port.tex_font_menu[0] = 0;
        keldar_view = r.keldar;
        testing::internal::CaptureStderr();
        apply_port_settings();
        testing::internal::GetCapturedStderr();
        for (uint32_t k = 0; k < 4; k++) EXPECT_STREQ(gfx_hd_get_model(k), r.want[k]) << "kind " << k;
        EXPECT_EQ(tx.textures_on, r.textures_on);
        EXPECT_EQ(tx.text_on, r.text_on);
        EXPECT_EQ(tx.art_off, r.art_off);
    }
}

}  // namespace
