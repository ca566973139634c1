#include "ft_fixture.h"

#include "runtime/sh2.h"

std::vector<tag_rec> g_glyph_tags;
std::vector<text_tag_rec> g_text_tags;

static uint32_t rec_glyph(uint32_t a, int32_t code, int32_t size) {
    g_glyph_tags.push_back({a, code, size});
    return 0;
}
static uint32_t rec_text(uint32_t tag, const int32_t *codes, uint32_t n, uint32_t x, uint32_t w) {
    g_text_tags.push_back({tag, std::vector<int32_t>(codes, codes + n), x, w});
    return n;
}

ft_env::ft_env() {
    mods_.reserve(16);
    hle_mem_reset();
    hle_bus_install();
    hle_text_rom_attach();
    ft_rom_reset();
    ft_lang_reset();
    ft_tables_reset();
    ft_wide_reset();
    bv_port_defaults(&bv_port);
    bv_port.language = 0;
    ft_hd = {rec_glyph, rec_text};
    g_glyph_tags.clear();
    g_text_tags.clear();
    ft_resident_tables = nullptr;
    ft_kernel_module = nullptr;
    ft_bank_hash = 0;
}

ft_env::~ft_env() {
    ft_rom_reset();
    ft_lang_reset();
    ft_tables_reset();
    ft_resident_tables = nullptr;
    hle_text_rom = {};
}

int ft_env::lang(int slot, const std::string &json) {
    return ft_lang_parse(slot, json.data(), json.size(), "test.json");
}

void ft_env::module(const char *name, uint32_t addr, uint32_t size, const sh2_func_entry *table) {
    static const sh2_func_entry empty[] = {{0, 0, nullptr}};
    mods_.push_back({name, addr, size, 0, table ? table : empty});
    sh2_test_install(&mods_.back());
}

void ft_env::kernel(const sh2_func_entry *table) {
    kern_[0] = table;
    ft_resident_tables = kern_;
    sh2_install_tables(kern_);
}

void ft_env::words(uint32_t a, const std::vector<uint16_t> &w) {
    for (size_t i = 0; i < w.size(); ++i) sh2_bus_wr16(a + 2 * (uint32_t)i, w[i]);
}
std::vector<uint16_t> ft_env::words_at(uint32_t a, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back((uint16_t)sh2_bus_rd16(a + 2 * (uint32_t)i));
    return v;
}
uint32_t ft_env::rd(uint32_t a, int size) {
    return size == 1 ? sh2_bus_rd8(a) : size == 2 ? sh2_bus_rd16(a) : sh2_bus_rd32(a);
}

size_t count_of(const std::string &hay, const std::string &needle) {
    size_t n = 0;
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
    return n;
}
