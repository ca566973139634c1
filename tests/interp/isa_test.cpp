// The instruction table against itself and against the GNU cross tools: the decoder covers every
// code once, the disassembler agrees with sh-elf-objdump on all 65,536 words, every form assembled by
// sh-elf-as decodes back to its own row, and sh2dis lists an image.
//
// Comparing with objdump: mnemonic and operands are compared after removing blanks. objdump writes
// bt.s/bf.s where the table writes bt/s and bf/s, and prints the loaded value after a "!" for the
// PC-relative loads; the first is mapped, the second dropped. PC-relative operands (branch targets,
// mov.w/mov.l @(disp,PC), mova) are the absolute address on both sides, as numbers: the words are
// disassembled at their offset in the file, which is the address objdump uses.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "interp/sh2asm.h"
#include "runtime/sh2_isa.h"
#include "runtime/sh2_runtime.h"

namespace {

// The command goes through the shell, and only its standard output is returned, so a caller that
// wants error text adds 2>&1 itself. The status is the raw value from pclose, which is zero only
// when the shell exits normally with code 0, or -1 when the pipe could not be opened.
std::string run_command(const std::string &cmd, int *status) {
    std::string out;
    FILE *p = popen(cmd.c_str(), "r");
    if (!p) {
        *status = -1;
        return out;
    }
    char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    *status = pclose(p);
    return out;
}

std::string temp_dir() {
    // mkdtemp writes the chosen name over the X characters, so the template has to be a writable
    // array and not a string literal. On failure the result is empty, which callers must test
    // before building paths from it.
    char dir[] = "/tmp/bv_isa_XXXXXX";
    return mkdtemp(dir) ? std::string(dir) : std::string();
}

bool write_file(const std::string &path, const void *data, size_t n) {
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(data, 1, n, f) == n;
    // fclose comes first in the expression so that the file is closed even after a short write.
    // Its result counts too, because buffered data may not reach the disk until then.
    return fclose(f) == 0 && ok;
}

std::string disasm(uint32_t pc, uint32_t op) {
    char text[64];
    sh2_disasm(pc, op, text, sizeof text);
    return text;
}

// Lower case, no blanks, every 0x number rewritten without leading zeros.
std::string normalise(const std::string &s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        char ch = s[i];
        if (ch == ' ' || ch == '\t') {
            ++i;
        } else if (ch == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
            char *end;
            // strtoul leaves end just past the number, which is where the scan resumes. For
            // example, "0x0600400C" becomes "0x600400c", so padding and letter case no longer
            // matter in a comparison.
            unsigned long v = strtoul(s.c_str() + i, &end, 16);
            char num[24];
            snprintf(num, sizeof num, "0x%lx", v);
            out += num;
            i = (size_t)(end - s.c_str());
        } else {
            out += (char)tolower((unsigned char)ch);
            ++i;
        }
    }
    return out;
}

TEST(Isa, EveryCodeDecodesToItsOneRowOrIsUndefined) {
    int legal = 0;
    for (uint32_t op = 0; op < 65536; ++op) {
        int rows = 0, row = SH2_ILLEGAL;
        // A row matches when the fixed bits picked out by its mask equal its value. The scan
        // covers the whole table instead of stopping at the first hit, so an overlap between two
        // rows shows as a count of 2.
        for (int k = 1; k < SH2_KIND_COUNT; ++k)
            if ((op & sh2_forms[k].mask) == sh2_forms[k].value) ++rows, row = k;
        ASSERT_LE(rows, 1) << "two rows match " << op;
        ASSERT_EQ(sh2_decode(op), row) << op;
        legal += rows;
    }
    // The loop compares the decoder with the table it belongs to, so a mask that is too wide or
    // too narrow could satisfy both. This fixed total catches that; it leaves 11784 of the 65536
    // words undefined.
    EXPECT_EQ(legal, 53752);
    EXPECT_EQ(sh2_decode(0x0000), SH2_ILLEGAL);
    EXPECT_EQ(sh2_decode(0xF000), SH2_ILLEGAL) << "no floating point on the SH-2";
    EXPECT_EQ(sh2_decode(0x0048), SH2_ILLEGAL) << "clrs is SH-3";
    EXPECT_EQ(sh2_decode(0x412C), SH2_ILLEGAL) << "shad is SH-3";
}

TEST(Isa, SlotIllegalFormsAreThoseThatChangeThePc) {
    // Rows are gathered by mnemonic, so several forms of one instruction count as one name here.
    std::set<std::string> slot_illegal;
    for (int k = 1; k < SH2_KIND_COUNT; ++k)
        if (!sh2_forms[k].slot_ok) slot_illegal.insert(sh2_forms[k].mnemonic);
    EXPECT_EQ(slot_illegal, (std::set<std::string>{"bf", "bf/s", "bra", "braf", "bsr", "bsrf", "bt", "bt/s",
                                                   "jmp", "jsr", "rte", "rts", "trapa"}));
    EXPECT_FALSE(sh2_forms[SH2_ILLEGAL].slot_ok);
}

TEST(Isa, DisassemblerWritesOperandsAsTheAssemblerDoes) {
    // Worked cases: 0xAFFB holds displacement -5, so from 0x06004012 the target is pc + 4 - 10 =
    // 0x0600400C. 0x8980 holds -128, giving 0x06004004 - 256 = 0x06003F04. For mova, pc + 4 =
    // 0x06004006 is rounded down to 0x06004004 before 255 * 4 is added. The same byte 0xFF prints
    // as -1 for add but 255 for tst, and displacements are printed in bytes, as in 15 * 2 = 30 for
    // mov.w.
    struct {
        uint32_t pc;
        uint16_t op;
        const char *want;
    } cases[] = {
        {0x06004000, 0x6D43, "mov r4,r13"},
        {0x06004004, 0xDF07, "mov.l 0x06004024,r15"},  // ((pc + 4) & ~3) + 7 * 4
        {0x06004006, 0xDF07, "mov.l 0x06004024,r15"},  // the same longword from the next word
        {0x06004006, 0x9F07, "mov.w 0x06004018,r15"},  // pc + 4 + 7 * 2
        {0x06004012, 0xAFFB, "bra 0x0600400C"},
        {0x06004000, 0x8980, "bt 0x06003F04"},
        {0x06004002, 0xC7FF, "mova 0x06004400,r0"},
        {0x06004000, 0x71FF, "add #-1,r1"},
        {0x06004000, 0xC8FF, "tst #255,r0"},
        {0x06004000, 0x815F, "mov.w r0,@(30,r5)"},
        {0x06004000, 0x1F2F, "mov.l r2,@(60,r15)"},
        {0x06004000, 0xC2FF, "mov.l r0,@(1020,gbr)"},
        {0x06004000, 0x0009, "nop"},
        {0x06004000, 0x0000, ".word 0x0000"},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.want);
        EXPECT_EQ(disasm(k.pc, k.op), k.want);
    }
    // Five bytes hold four characters and the terminator, so the text is cut after "mov " while
    // the return value still counts all ten characters.
    char small[5];
    EXPECT_EQ(sh2_disasm(0, 0x6D43, small, sizeof small), 10) << "the full length, as snprintf gives it";
    EXPECT_STREQ(small, "mov ");
}

TEST(Isa, ListingLinesReadGuestRamOnly) {
    sh2_test_reset();
    sh2_hi_wr16(0x06004000, 0x6D43);
    char line[96];
    sh2_disasm_line(0x06004000, line, sizeof line);
    EXPECT_STREQ(line, "06004000  6D43  mov r4,r13");
    // The same RAM word is read through an address 0x20000000 higher, and the line shows the
    // address as it was given.
    sh2_disasm_line(0x26004000, line, sizeof line);
    EXPECT_STREQ(line, "26004000  6D43  mov r4,r13") << "the cache-through view";
    sh2_disasm_line(0x02000000, line, sizeof line);
    EXPECT_STREQ(line, "02000000  ----  (not in RAM)") << "no bus read for a listing";
    testing::internal::CaptureStderr();
    sh2_dump_code(0x06004009);  // an odd pc lists the words around its even address
    std::string err = testing::internal::GetCapturedStderr();
    // A match at position 0 means the dump begins with this line, four words before the marked
    // one. The odd pc 0x06004009 is rounded down to 0x06004008, where the arrow stands.
    EXPECT_EQ(err.find("[sh2]    06004000  6D43  mov r4,r13\n"), 0u) << err;
    EXPECT_NE(err.find("[sh2] => 06004008  0000  .word 0x0000\n"), std::string::npos) << err;
    sh2_test_reset();
}

// The legal sets are compared in both directions: a word the table rejects must be .word to
// objdump, and a word the table accepts must have the same text, which a .word from objdump would
// not.
TEST(Isa, LegalSetAndTextAgreeWithObjdump) {
    ASSERT_STRNE(SH2_OBJDUMP, "") << "sh-elf-objdump missing: run scripts/setup.sh";
    std::string dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    std::vector<uint8_t> words(131072);
    // Each word is stored high byte first at offset 2 * op, so its address alone tells which word
    // a listing line belongs to.
    for (uint32_t op = 0; op < 65536; ++op)
        words[2 * op] = (uint8_t)(op >> 8), words[2 * op + 1] = (uint8_t)op;
    ASSERT_TRUE(write_file(dir + "/all.bin", words.data(), words.size()));
    int status;
    std::string out = run_command(
        std::string("'") + SH2_OBJDUMP + "' -D -b binary -m sh2 -EB '" + dir + "/all.bin'", &status);
    ASSERT_EQ(status, 0);
    // Lines "   addr:\tbb bb \tmnemonic\toperands[\t! comment]".
    std::map<uint32_t, std::string> objdump;
    for (size_t at = 0; at < out.size();) {
        size_t eol = out.find('\n', at);
        if (eol == std::string::npos) eol = out.size();
        std::string line = out.substr(at, eol - at);
        at = eol + 1;
        // Headings and blank lines have no colon followed by a tab and are skipped. The next tab
        // after that pair ends the hex bytes and starts the mnemonic.
        size_t colon = line.find(":\t");
        if (colon == std::string::npos) continue;
        uint32_t addr = (uint32_t)strtoul(line.c_str(), nullptr, 16);
        size_t t1 = line.find('\t', colon + 2);
        if (t1 == std::string::npos) continue;
        std::string text = line.substr(t1 + 1);
        size_t bang = text.find('!');
        if (bang != std::string::npos) text.resize(bang);
        size_t tab = text.find('\t');
        // Without a tab the whole text is the mnemonic and the operands are empty. Trailing blanks
        // must go before the bt.s and bf.s comparisons below, which need an exact match.
        std::string mn = text.substr(0, tab), ops = tab == std::string::npos ? "" : text.substr(tab + 1);
        while (!mn.empty() && mn.back() == ' ') mn.pop_back();
        if (mn == "bt.s") mn = "bt/s";
        if (mn == "bf.s") mn = "bf/s";
        objdump[addr] = normalise(mn + " " + ops);
    }
    // A full count proves that no line was lost in parsing. Otherwise the lookup by address below
    // would quietly insert an empty string for the missing word.
    ASSERT_EQ(objdump.size(), 65536u);
    int mismatches = 0;
    // Twenty differing texts are enough to show a pattern, so the loop stops there instead of
    // flooding the log when one form is wrong throughout.
    for (uint32_t op = 0; op < 65536 && mismatches < 20; ++op) {
        const uint32_t addr = 2 * op;
        std::string ours = normalise(disasm(addr, op));
        const std::string &theirs = objdump[addr];
        if (sh2_decode(op) == SH2_ILLEGAL) {
            ASSERT_EQ(theirs.rfind(".word", 0), 0u) << "objdump knows " << theirs << ", the table does not";
            continue;
        }
        if (ours != theirs) {
            ++mismatches;
            ADD_FAILURE() << "word " << std::hex << op << ": ours \"" << ours << "\", objdump \"" << theirs
                          << "\"";
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
}

// Field values that reach the ends of each field: registers 0, 1, 15 apart; immediates and
// displacements at 0, 1, the middle and the top (negative for the signed ones).
std::vector<uint16_t> samples(sh2_kind k) {
    const sh2_form &f = sh2_forms[k];
    std::vector<uint32_t> regs = {0, 1, 15};
    std::vector<int32_t> imms = {0};
    if (f.imm_bits) {
        int32_t top = (1 << f.imm_bits) - 1;
        // These are raw field values: for 8 bits 0, 1, 127, 128 and 255, where a signed field
        // reads the last two as -128 and -1.
        imms = {0, 1, top / 2, top / 2 + 1, top};
    }
    std::vector<uint16_t> out;
    for (uint32_t n : regs)
        for (uint32_t m : regs)
            for (int32_t i : imms) {
                // A shift of 0xFF marks a register field the form does not have. Only register 0
                // is kept for it, since other values would repeat the same sample. Two registers
                // without an immediate give 9 samples, one register with an immediate 15, and no
                // fields at all just 1.
                if (f.n_shift == 0xFF && n) continue;
                if (f.m_shift == 0xFF && m) continue;
                out.push_back(sh2_encode(k, n, m, i));
            }
    return out;
}

TEST(Isa, EveryFormAssembledByGasDecodesBack) {
    ASSERT_STRNE(SH2_AS, "") << "sh-elf-as missing: run scripts/setup.sh";
    ASSERT_STRNE(SH2_OBJCOPY, "") << "sh-elf-objcopy missing: run scripts/setup.sh";
    // The listing starts at 0x2000 so that backward branches stay at positive addresses; every word is
    // disassembled at its own offset, where the assembler puts it.
    const uint32_t base = 0x2000;
    std::vector<uint16_t> ops;
    std::set<int> kinds;
    for (int k = 1; k < SH2_KIND_COUNT; ++k)
        for (uint16_t op : samples((sh2_kind)k)) ops.push_back(op), kinds.insert(k);
    // Every row except row 0 must have supplied at least one sample, so a newly added form cannot
    // be left out unnoticed.
    ASSERT_EQ((int)kinds.size(), SH2_KIND_COUNT - 1);
    std::string src = "\t.text\n\t.org 0x2000\n";
    // Instruction i sits at base + 2 * i, so the source must hold exactly one two-byte instruction
    // per line; anything extra would shift all later PC-relative operands. The farthest backward
    // bra reaches 4092 bytes below its own address, which is less than the 0x2000 bytes in front.
    for (size_t i = 0; i < ops.size(); ++i) src += "\t" + disasm(base + 2 * (uint32_t)i, ops[i]) + "\n";
    std::string dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    ASSERT_TRUE(write_file(dir + "/forms.s", src.data(), src.size()));
    int status;
    // The two tools are joined with && so that one status covers both, and their messages are
    // redirected into the log shown on failure.
    std::string log = run_command(std::string("'") + SH2_AS + "' --big --isa=sh2 -o '" + dir + "/forms.o' '" +
                                      dir + "/forms.s' 2>&1 && '" + SH2_OBJCOPY + "' -O binary -j .text '" +
                                      dir + "/forms.o' '" + dir + "/forms.bin' 2>&1",
                                  &status);
    ASSERT_EQ(status, 0) << log;
    FILE *f = fopen((dir + "/forms.bin").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The 16 spare bytes let a file that is too long show up as a larger read count, where an
    // exact buffer would hide the excess.
    std::vector<uint8_t> bin(base + 2 * ops.size() + 16);
    size_t got = fread(bin.data(), 1, bin.size(), f);
    fclose(f);
    ASSERT_EQ(got, base + 2 * ops.size());
    for (size_t i = 0; i < ops.size(); ++i) {
        uint16_t word = (uint16_t)(bin[base + 2 * i] << 8 | bin[base + 2 * i + 1]);
        SCOPED_TRACE(disasm(base + 2 * (uint32_t)i, ops[i]));
        // The word itself must match, not just its form, so a wrong register, immediate or
        // displacement fails as well.
        ASSERT_EQ(word, ops[i]);
        ASSERT_EQ(sh2_decode(word), sh2_decode(ops[i]));
    }
    EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
}

TEST(Isa, TestAssemblerReadsWhatTheDisassemblerWrites) {
    // Every legal code whose operands are not PC-relative.
    int checked = 0;
    for (uint32_t op = 0; op < 65536; ++op) {
        const sh2_form &f = sh2_forms[sh2_decode(op)];
        // Forms with B or P in their operand pattern are the PC-relative ones; their text depends
        // on the address, which is not passed to the test assembler.
        if (sh2_decode(op) == SH2_ILLEGAL || strchr(f.operands, 'B') || strchr(f.operands, 'P')) continue;
        std::string text = disasm(0x06004000, op);
        ASSERT_EQ(sh2asm::ins(text.c_str()), op) << text;
        ++checked;
    }
    // This floor guards against the filter above skipping so much that the loop passes without
    // checking anything.
    EXPECT_GT(checked, 36000);
}

TEST(Isa, Sh2disListsAFlatImage) {
    std::string dir = temp_dir();
    ASSERT_FALSE(dir.empty());
    // Nine bytes make four words and one left over, which must be listed as a single byte. The
    // word 0xAFFD at 0x06004004 holds displacement -3, so its target is 0x06004008 - 6 =
    // 0x06004002.
    const uint8_t image[] = {0x6D, 0x43, 0xDF, 0x07, 0xAF, 0xFD, 0xFF, 0xFF, 0x12};
    ASSERT_TRUE(write_file(dir + "/img.bin", image, sizeof image));
    int status;
    std::string out = run_command(std::string("'") + SH2DIS + "' '" + dir + "/img.bin' 0x06004000", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out, "06004000  6D43  mov r4,r13\n"
                   "06004002  DF07  mov.l 0x06004020,r15\n"
                   "06004004  AFFD  bra 0x06004002\n"
                   "06004006  FFFF  .word 0xFFFF\n"
                   "06004008  12    .byte 0x12\n");
    const std::string img = " '" + dir + "/img.bin'";
    // In order: no arguments, no address, an odd address, text that is not a number, an address
    // wider than 32 bits, and a file that does not exist. Cut to 32 bits, 0x106004000 would become
    // the valid 0x06004000, so the range has to be checked before narrowing.
    for (const std::string &args : {std::string(""), img, img + " 0x06004001", img + " zz",
                                    img + " 0x106004000", " '" + dir + "/missing.bin' 0x06004000"}) {
        SCOPED_TRACE(args);
        run_command(std::string("'") + SH2DIS + "'" + args + " 2>/dev/null", &status);
        EXPECT_NE(status, 0) << "refused";
    }
    EXPECT_EQ(system(("rm -rf '" + dir + "'").c_str()), 0);
}

}  // namespace
