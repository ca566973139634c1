// The character-data streaming loader's last block: the previous file's next load address completed,
// then, when the last block is selected, its file opened and its no-wait read started.
#include "guest/m_0krnl/m_0krnl.h"
#include "guest/vs/vs.h"
#include "runtime/sh2_unit.h"

namespace {

constexpr uint32_t HANDLES = 176, ADDRESSES = 208;  // chardata_record: u32 handles, u32 load addresses

}  // namespace

// 06063B00: inside the streaming loader's frame (R14 to R8 and PR saved, three locals): R4 = record +
// 208, R8 = the file-name table, R9 = the kernel's open, R10 = its no-wait read, R11 = 1, R12 = the
// selection word (bit 7 = the last block's select bit), R13 = the files started, R14 = the record;
// [R15] and [R15+4] = the byte offsets of the previous file's two address entries. R0 = the files
// whose reads were started.
SH2_ENTRY void vs_06063B00(sh2_ctx *c) {
    c->r[1] = c->r[4] + rd32(c->r[15] + 4);
    wr32(c->r[1], rd32(c->r[1]) + rd32(c->r[4] + rd32(c->r[15])));
    c->r[3] = c->r[12];
    c->r[12] = shar(c->r[12], 4);
    if (c->r[3] & 0x80u) {
        wr32(c->r[15], 4 * c->r[13]);
        c->r[4] = rd32(c->r[8] + 40 + 4 * (c->r[12] & c->r[11]));
        GCALL(c, c->r[9], 0x06063B22u);  // the kernel's open (k0::F_0600920C)
        wr32(c->r[14] + HANDLES + 4 * c->r[13], c->r[0]);
        wr32(c->r[15] + 8, c->r[14] + ADDRESSES);
        wr32(c->r[15] + 4, 4 * (c->r[13] + 1));
        c->r[4] = c->r[0];
        c->r[5] = rd32(c->r[14] + ADDRESSES + 4 * c->r[13]);
        c->r[6] = 0;
        GCALL(c, c->r[10], 0x06063B44u);  // the kernel's no-wait read (k0::F_06009262)
        wr32(c->r[14] + ADDRESSES + 4 * (c->r[13] + 1), c->r[0]);
        c->r[13] += 1;
        c->r[1] = c->r[14] + ADDRESSES + 4 * c->r[13];
        wr32(c->r[1], rd32(c->r[1]) + rd32(c->r[1] - 4));
    }
    c->r[0] = c->r[13];
    c->r[15] += 12;
    pop_saves(c, vs::SAVES_0606388C);
    RTS(c);
}
