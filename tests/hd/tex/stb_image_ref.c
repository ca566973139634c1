/* stb_image's PNG decoder, which the HD art once decoded with: the tests read pictures back with it
   and compare libpng's pictures with its own, byte for byte. */
#define STBI_ONLY_PNG
#define STBI_MAX_DIMENSIONS 16384
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
