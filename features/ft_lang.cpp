// The translations' start-up: finds the language files, builds the text ROM and installs the text
// overrides.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "features/ft.h"
#include "hd/bv_vfs.h"
#include "hd/bvpack.h"
#include "machine/hle_save.h"
#include "runtime/sh2.h"

// Loads the translation files into their language slots and then installs the overrides that use
// them. load_lang reads one file and frees the buffer, since the parser copies what it keeps; its
// 0 sends hle_text_install on to the next folder. The two glyph overrides go in regardless, while
// the text ROM and the string overrides need at least one loaded language.
int load_lang(int slot, const char *path) {
    uint64_t size = 0;
    char *buf = bv_vfs_load(path, BV_FS_MAX_TEXT, &size);
    if (!buf) return 0;
    int ok = ft_lang_parse(slot, buf, (size_t)size, path);
    free(buf);
    return ok;
}

static bool env_first_is(const char *name, char want) {
    const char *v = getenv(name);
    return v && v[0] == want;
}

void hle_text_install(void) {
    const char *st = getenv("BV_TEXT_SELFTEST");
    ft_selftest = st && st[0] && st[0] != '0';
    // Slot 0 needs no file, which is why the check for loaded languages starts at 1.
    ft_lang_ok[0] = 1;

    // A named file replaces the folder search and fills slot 1 only.
    const char *one = getenv("BV_LANG_FILE");
    if (one && *one) {
        load_lang(1, one);
    } else {
        char dirs[4][1100];  // the saves folder is at most 1023 characters
        int nd = 0;
        // Folders are tried in this order for each language, and the first file that yields
        // entries wins.
        if (bvpack_present()) snprintf(dirs[nd++], sizeof dirs[0], "%slang", BV_VFS_PREFIX);
        snprintf(dirs[nd++], sizeof dirs[0], "%s/../lang", hle_save_dir);
        snprintf(dirs[nd++], sizeof dirs[0], "lang");
        snprintf(dirs[nd++], sizeof dirs[0], "../../lang");
        int last = env_first_is("BV_LANG_JA", '1') ? 5 : 4;
        for (int s = 1; s <= last; ++s)
            for (int d = 0; d < nd; ++d) {
                char path[sizeof dirs[0] + 16];
                snprintf(path, sizeof path, "%.1099s/%s.json", dirs[d], ft_lang_code[s]);
                if (load_lang(s, path)) break;
            }
    }

    // Installed even without translations, because they also send the HD tags.
    sh2_override(0x0600A3E0u, k_asc_load);
    sh2_override(0x06010690u, k_glyph);

    bool any = false;
    for (int s = 1; s < FT_SLOTS; ++s) any = any || ft_lang_ok[s];
    if (!any) return;

    // Created before the overrides below, as composed glyphs are stored in it.
    ft_rom_create();
    if (ft_selftest) atexit(ft_selftest_report);

    static const sh2_module_override mods[] = {
        {"GAME.BIN", 0x06064ACCu, d_set_game}, {"VS.BIN", 0x060653F0u, d_set_vs},
        {"TVS.BIN", 0x060657C8u, d_set_tvs},   {"ENDING.BIN", 0x060603A8u, n_set_ending},
        {"GAME.BIN", 0x06064AE4u, init_game},  {"VS.BIN", 0x06065408u, init_vs},
        {"TVS.BIN", 0x060657E0u, init_tvs},    {nullptr, 0, nullptr}};
    sh2_override_module_table(mods);
    static const sh2_override_entry kern[] = {
        {0x0600A076u, k_str16},   {0x0600A274u, k_str16_clip}, {0x0600A19Au, k_len16},
        {0x0600A1AAu, k_width16}, {0x0600A1D4u, k_height16},   {0x0600A422u, k_str8},
        {0x0600A49Cu, k_len8},    {0x06005AA0u, k_stit},       {0, nullptr}};
    sh2_override_table(kern);

    const char *tc = getenv("BV_TEXT_TEST_CHOICE");
    ft_test_choice = tc && *tc ? atoi(tc) : 0;
    if (ft_test_choice > 0) sh2_override_module("GAME.BIN", 0x06064B84u, test_msg);
}
