// The picture decoder compiled here, instrumented, so the fuzzer sees its
// branches: the game links Debian's prebuilt copy, whose symbols this one
// takes the place of in the fuzz binary.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
