// Work-buffer pointers, transfer lists A and B, and the LZ batch queue.
#include "guest/m_0krnl/m_0krnl.h"
#include "runtime/sh2_unit.h"

// 06009540: packet buffer and its limit, transfer lists A and B and list B's end pointer to their starts.
SH2_ENTRY void m_0krnl_06009540(sh2_ctx *c) {
    wr32(k0::LIST_A_WP, k0::LIST_A);
    wr32(k0::PACKET_WP, k0::PACKETS);
    wr32(k0::LIST_B_WP, k0::LIST_B);
    wr32(k0::LIST_B_END_WP, k0::LIST_B_END);
    wr32(k0::PACKET_LIMIT, k0::PACKETS_END);
    RTS(c);
}

// {u32 byte count, u32 destination, u32 source} at the list's pointer, which advances by 12.
// No limit is tested.
static void queue_transfer(sh2_ctx *c, uint32_t list_wp) {
    c->r[1] = rd32(list_wp);
    wr32(c->r[1], c->r[6]);
    wr32(c->r[1] + 4, c->r[4]);
    wr32(c->r[1] + 8, c->r[5]);
    wr32(list_wp, c->r[1] + 12);
    RTS(c);
}
// 06009570 / 06009586: R4 = destination, R5 = source, R6 = byte count; list A / list B.
SH2_ENTRY void m_0krnl_06009570(sh2_ctx *c) {
    queue_transfer(c, k0::LIST_A_WP);
}
SH2_ENTRY void m_0krnl_06009586(sh2_ctx *c) {
    queue_transfer(c, k0::LIST_B_WP);
}

// 06009724 (display set-up) and 06009732 (each frame, the same code): decode buffer pointer to its
// start, LZ batch list empty.
SH2_ENTRY void m_0krnl_06009724(sh2_ctx *c) {
    wr32(k0::DECODE_WP, k0::DECODE_BUF);
    wr32(k0::LZ_BATCH_WP, k0::LZ_BATCH);
    RTS(c);
}
SH2_SAME(0x06009732, m_0krnl_06009724)

// 06009740: R4 = destination, R5 = compressed source: one {source, destination} batch entry; the end
// of the list area is not tested.
SH2_ENTRY void m_0krnl_06009740(sh2_ctx *c) {
    c->r[1] = rd32(k0::LZ_BATCH_WP);
    wr32(c->r[1], c->r[5]);
    wr32(c->r[1] + 4, c->r[4]);
    wr32(k0::LZ_BATCH_WP, c->r[1] + 8);
    RTS(c);
}
