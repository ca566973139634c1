// The SH-2 disassembler, made from the instruction table.
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include "runtime/sh2_isa.h"
#include "runtime/sh2_mem.h"

namespace {

// Appends printf output at *pos, never past size; *pos counts what would have been written.
__attribute__((format(printf, 4, 5))) void put(char *out, size_t size, size_t *pos, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    // With no room left the call only measures. For size 8, *pos 6 and five characters, one
    // character and the NUL are written and *pos becomes 11; the next call then has room 0.
    size_t room = *pos < size ? size - *pos : 0;
    int n = vsnprintf(room ? out + *pos : nullptr, room, fmt, ap);
    va_end(ap);
    if (n > 0) *pos += (size_t)n;
}

}  // namespace

int sh2_disasm(uint32_t pc, uint32_t op, char *out, size_t size) {
    op &= 0xFFFF;
    const sh2_kind k = sh2_decode(op);
    const sh2_form &f = sh2_forms[k];
    size_t pos = 0;
    if (k == SH2_ILLEGAL) {
        put(out, size, &pos, ".word 0x%04X", op);
        return (int)pos;
    }
    // A shift of 0xFF marks a form without that register field.
    const uint32_t n = f.n_shift != 0xFF ? (op >> f.n_shift) & 15 : 0;
    const uint32_t m = f.m_shift != 0xFF ? (op >> f.m_shift) & 15 : 0;
    const uint32_t field = f.imm_bits ? (op >> f.imm_shift) & ((1u << f.imm_bits) - 1) : 0;
    // The field is moved to the top and shifted back arithmetically: 8 bits of 0xFE give -2.
    // Without immediate bits the shift would be by 32, which is undefined, hence the test.
    const int32_t sfield = f.imm_bits ? (int32_t)(field << (32 - f.imm_bits)) >> (32 - f.imm_bits) : 0;
    put(out, size, &pos, "%s", f.mnemonic);
    if (!*f.operands) return (int)pos;
    put(out, size, &pos, " ");
    // Walks the operand template: two-character tokens (one for B) become values, and anything
    // else, such as an R not followed by n or m, is copied as it stands.
    for (const char *p = f.operands; *p;) {
        if (p[0] == 'R' && (p[1] == 'n' || p[1] == 'm')) {
            put(out, size, &pos, "r%u", p[1] == 'n' ? n : m);
            p += 2;
        } else if (p[0] == '#' && p[1] == 'S') {
            put(out, size, &pos, "#%d", sfield);
            p += 2;
        } else if (p[0] == '#' && p[1] == 'U') {
            put(out, size, &pos, "#%u", field);
            p += 2;
        } else if (p[0] == 'D' && (p[1] == '1' || p[1] == '2' || p[1] == '4')) {
            put(out, size, &pos, "%u", field * (uint32_t)(p[1] - '0'));
            p += 2;
        } else if (p[0] == 'B') {
            // Counts from the instruction's address + 4, so a displacement of -2 is a branch to
            // itself.
            put(out, size, &pos, "0x%08X", pc + 4 + (uint32_t)sfield * 2);
            p += 1;
        } else if (p[0] == 'P' && p[1] == '2') {
            put(out, size, &pos, "0x%08X", pc + 4 + field * 2);
            p += 2;
        } else if (p[0] == 'P' && p[1] == '4') {
            // The base is rounded down to a multiple of 4 first: pc 06004002 with field 3 gives
            // 06004004 + 12 = 06004010.
            put(out, size, &pos, "0x%08X", ((pc + 4) & ~3u) + field * 4);
            p += 2;
        } else {
            put(out, size, &pos, "%c", *p);
            p += 1;
        }
    }
    return (int)pos;
}

// BT and BF are left out because they have no delay slot.
bool sh2_is_delayed(uint32_t op) {
    switch (sh2_decode(op)) {
    case SH2_BRA:
    case SH2_BSR:
    case SH2_BTS:
    case SH2_BFS:
    case SH2_BRAF:
    case SH2_BSRF:
    case SH2_JMP:
    case SH2_JSR:
    case SH2_RTS:
    case SH2_RTE: return true;
    default: return false;
    }
}

int sh2_disasm_image(const uint8_t *img, size_t len, uint32_t base, uint32_t pc, char *out, size_t size) {
    // In 64 bits off + 2 cannot wrap for a pc at or above base; a lower pc is rejected by the
    // first test below.
    const uint64_t off = (uint64_t)pc - base;
    if (pc < base || off + 2 > len) return snprintf(out, size, "(outside the image)");
    const uint32_t op = sh2_be16(img + off);
    const sh2_kind k = sh2_decode(op);
    const bool pc_rel = k == SH2_MOVW_PC || k == SH2_MOVL_PC || k == SH2_MOVA;
    // In a delay slot the operand counts from the branch target + 2: disassembled as if at target - 2.
    uint32_t at = pc;
    bool slot_unknown = false;
    if (pc_rel && off >= 2) {
        const uint32_t prev = sh2_be16(img + off - 2);
        const sh2_kind pk = sh2_decode(prev);
        if (pk == SH2_BRA || pk == SH2_BSR) {
            // Shifting by 20 drops the opcode bits and sign-extends the 12-bit displacement.
            const int32_t d = (int32_t)(prev << 20) >> 20;
            // For a slot at 06004002 after a branch with d = 0x10, the target is 06004024 and at
            // is 06004022, so at + 4 is the target + 2.
            at = pc - 2 + 4 + (uint32_t)d * 2 - 2;
        } else if (sh2_is_delayed(prev)) {
            // A register jump or a return does not hold its target in the code word. bt/s and bf/s
            // come here too, and the slot gets a note instead of a value.
            slot_unknown = true;
        }
    }
    size_t pos = (size_t)sh2_disasm(at, op, out, size);
    if (!pc_rel) return (int)pos;
    char note[64] = "";
    if (slot_unknown) {
        snprintf(note, sizeof note, "  ! (delay slot: from the branch target)");
    } else {
        const uint32_t field = op & 0xFF;
        // The same address the operand text shows, worked out again to look up the constant there.
        // For MOVA this is the long word at the address it forms.
        const uint32_t where = k == SH2_MOVW_PC ? at + 4 + field * 2 : ((at + 4) & ~3u) + field * 4;
        const uint32_t width = k == SH2_MOVW_PC ? 2 : 4;
        const uint64_t woff = (uint64_t)where - base;
        // A constant outside the image leaves the note empty.
        if (where >= base && woff + width <= len) {
            const uint32_t v =
                width == 2 ? (uint32_t)(int32_t)(int16_t)sh2_be16(img + woff) : sh2_be32(img + woff);
            snprintf(note, sizeof note, "  ! 0x%08X", v);
        }
    }
    const size_t room = pos < size ? size - pos : 0;
    const int n = snprintf(room ? out + pos : nullptr, room, "%s", note);
    return (int)(pos + (size_t)(n > 0 ? n : 0));
}

int sh2_disasm_line(uint32_t pc, char *out, size_t size) {
    // Checked before the read, so printing a line never reads the bus outside the two RAM banks.
    if (!sh2_is_hi(pc) && !sh2_is_lo(pc)) return snprintf(out, size, "%08X  ----  (not in RAM)", pc);
    uint32_t op = sh2_bus_rd16(pc);
    char text[64];
    sh2_disasm(pc & ~1u, op, text, sizeof text);
    return snprintf(out, size, "%08X  %04X  %s", pc, op, text);
}

// Prints eight instructions with pc marked: for 06004010, those from 06004008 to 06004016.
void sh2_dump_code(uint32_t pc) {
    pc &= ~1u;
    for (int i = -4; i <= 3; ++i) {
        char line[96];
        uint32_t a = pc + (uint32_t)(i * 2);
        sh2_disasm_line(a, line, sizeof line);
        fprintf(stderr, "[sh2] %s %s\n", i == 0 ? "=>" : "  ", line);
    }
}
