// The resident kernel's module descriptor and function table. The kernel is installed at once at
// start-up (bv_resident_tables), not activated by hash.
#include "guest/m_0krnl/module.h"

#include "funcs.inc"

// The digest of the user's 0KRNL.BIN is checked by the machine model before boot; this descriptor
// carries 0 until the image's digest is recorded here.
const sh2_module m_0krnl_module = {"0KRNL.BIN", k0::IMAGE, k0::IMAGE_END - k0::IMAGE, 0, m_0krnl_funcs};
