// sh2dis and the listing function under it: PC-relative pool values beside their loads, delay slots,
// pools outside the image, and the program's options.
#include <gtest/gtest.h>
#include <stdio.h>
#include <string.h>

#include <string>
#include <vector>

#include "disc/disc_fixture.h"
#include "runtime/sh2_isa.h"
#include "runtime/sh2_mem.h"
#include "tools/tool_run.h"

namespace {

constexpr uint32_t kAt = 0x06004000u;

// Loads of every PC-relative form, one whose pool lies past the image, one in the delay slot of bra
// (its pool counts from the branch target) and one in the delay slot of rts (not known statically).
std::vector<uint8_t> pool_image() {
    const uint16_t code[] = {
        sh2_encode(SH2_MOVL_PC, 1, 0, 3),    // 06004000 -> 06004010
        sh2_encode(SH2_MOVW_PC, 2, 0, 7),    // 06004002 -> 06004014
        sh2_encode(SH2_MOVA, 0, 0, 4),       // 06004004 -> 06004018
        sh2_encode(SH2_MOVL_PC, 3, 0, 200),  // 06004006 -> past the image
        sh2_encode(SH2_BRA, 0, 0, 2),        // 06004008 -> 06004010
        sh2_encode(SH2_MOVL_PC, 4, 0, 3),    // slot: from 06004010 + 2 -> 0600401C
        sh2_encode(SH2_RTS),
        sh2_encode(SH2_MOVL_PC, 5, 0, 1),  // slot of rts
    };
    std::vector<uint8_t> img(0x20);
    for (size_t i = 0; i < sizeof code / sizeof code[0]; ++i) sh2_put_be16(img.data() + 2 * i, code[i]);
    sh2_put_be32(img.data() + 0x10, 0x12345678u);
    sh2_put_be16(img.data() + 0x14, 0xFFFEu);
    sh2_put_be16(img.data() + 0x16, 0x0001u);
    sh2_put_be32(img.data() + 0x18, 0xCAFEF00Du);
    sh2_put_be32(img.data() + 0x1C, 0x0BADBEEFu);
    return img;
}

TEST(Sh2Dis, ShowsPoolValuesBesideTheirLoads) {
    const std::vector<uint8_t> img = pool_image();
    const char *want[] = {
        "mov.l 0x06004010,r1  ! 0x12345678",
        "mov.w 0x06004014,r2  ! 0xFFFFFFFE",  // sign-extended, as the register gets it
        "mova 0x06004018,r0  ! 0xCAFEF00D",
        "mov.l 0x06004328,r3",  // past the image: no value
        "bra 0x06004010",
        "mov.l 0x0600401C,r4  ! 0x0BADBEEF",
        "rts",
        "mov.l 0x06004014,r5  ! (delay slot: from the branch target)",
    };
    for (int i = 0; i < 8; ++i) {
        char text[128];
        sh2_disasm_image(img.data(), img.size(), kAt, kAt + 2u * (uint32_t)i, text, sizeof text);
        EXPECT_EQ(std::string(text), want[i]) << "word " << i;
    }
    char small[12];
    const int n = sh2_disasm_image(img.data(), img.size(), kAt, kAt, small, sizeof small);
    EXPECT_EQ(n, (int)strlen(want[0])) << "the length it would have written";
    EXPECT_EQ(std::string(small), std::string(want[0]).substr(0, sizeof small - 1));
}

std::string run_out(const std::string &cmd, int *status) {
    std::string out;
    *status = tool_run(cmd, &out);
    return out;
}

TEST(Sh2Dis, ProgramListsAPartWithPoolValuesAndDocumentsItsOptions) {
    std::string dir = tmp_dir("sh2dis");
    write_bytes(dir + "/pool.bin", pool_image());
    const std::string dis = "'" SH2DIS "' ";
    int status = -1;
    EXPECT_EQ(run_out(dis + "--from 06004008 --count 2 '" + dir + "/pool.bin' 06004000", &status),
              "06004008  A002  bra 0x06004010\n"
              "0600400A  D403  mov.l 0x0600401C,r4  ! 0x0BADBEEF\n");
    EXPECT_EQ(status, 0);
    const std::string help = run_out(dis + "--help", &status);
    EXPECT_EQ(status, 0);
    for (const char *part : {"usage: sh2dis", "--from ADDR", "--count N", "Exit status: 0"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    for (const std::string &args :
         {std::string("--from 06005000 "), std::string("--count x "), std::string("--what ")}) {
        SCOPED_TRACE(args);
        run_out(dis + args + "'" + dir + "/pool.bin' 06004000 2>/dev/null", &status);
        EXPECT_EQ(status, 2);
    }
    run("rm -rf '" + dir + "'");
}

}  // namespace
