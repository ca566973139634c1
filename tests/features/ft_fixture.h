// A guest fixture with the machine model's bus, the text ROM window and fresh feature state: guest data
// is built in RAM by the test, replaced routines stand in as synthetic modules or resident tables.
#pragma once
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>
#include <vector>

#include "features/ft.h"
#include "harness/guest_fixture.h"
#include "machine/hle_mem.h"
#include "settings/bv_port.h"

struct tag_rec {
    uint32_t addr;
    int32_t code, size;
};
struct text_tag_rec {
    uint32_t tag;
    std::vector<int32_t> codes;
    uint32_t x, width;
};
extern std::vector<tag_rec> g_glyph_tags;
extern std::vector<text_tag_rec> g_text_tags;

class ft_env : public guest_fixture {
public:
    ft_env();
    ~ft_env();
    // Reads a language file's text into a slot.
    int lang(int slot, const std::string &json);
    // Language files read, then the images made (as the install does).
    void rom() { ft_rom_create(); }
    // A synthetic module, registered and active.
    void module(const char *name, uint32_t addr, uint32_t size, const sh2_func_entry *table = nullptr);
    // Resident kernel routines the overrides call natively (null-ended rows).
    void kernel(const sh2_func_entry *table);
    // 16-bit words and bytes at a guest address.
    void words(uint32_t a, const std::vector<uint16_t> &w);
    std::vector<uint16_t> words_at(uint32_t a, int n);
    // A guest read through the bus (the text ROM included).
    uint32_t rd(uint32_t a, int size);

private:
    std::vector<sh2_module> mods_;
    const sh2_func_entry *kern_[2] = {nullptr, nullptr};
};

// Captures stderr around a block.
struct err_capture {
    err_capture() { testing::internal::CaptureStderr(); }
    std::string take() { return testing::internal::GetCapturedStderr(); }
};
size_t count_of(const std::string &hay, const std::string &needle);
