// libFuzzer target for the texpack's text readers: each input is read as a replacement file name (in
// both model kinds), as a glyph code table and as a meta.jsonl in both modes; the state is cleared
// after each input.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hd/gfx_tex.h"

// The renderer's log and hook table, which the HD code reports through.
void gfx_log(const char *, ...) {}
gfx_hd_hooks_table gfx_hd_hooks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string name(reinterpret_cast<const char *>(data), size);
    name = name.c_str();
    tex_name_info info;
    for (int redrawn = 0; redrawn < 2; redrawn++)
        if (parse_name(name.c_str(), redrawn, &info)) {
            if (info.cls != 0 && info.cls != 1 && info.cls != 2 && info.cls != 4) std::abort();
            if (info.widen > 9 || (!redrawn && info.widen)) std::abort();
        }
    // Unterminated text: the readers must stay inside size bytes.
    char *copy = static_cast<char *>(std::malloc(size ? size : 1));
    if (size) std::memcpy(copy, data, size);
    read_codes(copy, size);
    for (int32_t i = 0; i < tx.code_count; i++)
        if (tx.code_code[i] == 0 || (tx.code_size[i] != 8 && tx.code_size[i] != 16)) std::abort();
    read_meta_text(copy, size, 0);
    read_meta_text(copy, size, 1);
    for (int32_t i = 0; i < tx.ref_count; i++)
        if (tx.ref[i].count == 0 || tx.ref[i].count > 256) std::abort();
    std::free(copy);
    gfx_tex_reset_for_tests();
    return 0;
}
