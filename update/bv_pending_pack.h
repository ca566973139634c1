// The pending HD pack: a pack downloaded while the game had its pack open waits in
// "packs/hd_nuevo.bvp" and is moved into place at the next start, before anything opens the pack.
#pragma once

// 1 when a pending pack was moved over "packs/hd.bvp" (version.json then records its content
// version); 0 when there was none, when it was not a pack or is older than the pack in place (it is
// deleted), or when the move failed (it stays for the next start).
int bv_apply_pending_pack(const char *folder);
