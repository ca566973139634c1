#!/usr/bin/env python3
# Writes a C source holding a file's bytes: embed_asset.py INPUT SYMBOL OUTPUT.c
import sys

data = open(sys.argv[1], 'rb').read()
name = sys.argv[2]
with open(sys.argv[3], 'w') as out:
    out.write('// Made at build time from %s.\n' % sys.argv[1].split('/')[-1])
    out.write('extern const unsigned char %s[];\nextern const unsigned int %s_size;\n' % (name, name))
    out.write('const unsigned char %s[] = {\n' % name)
    for i in range(0, len(data), 20):
        out.write(','.join(str(b) for b in data[i:i + 20]) + ',\n')
    out.write('0};\nconst unsigned int %s_size = %d;\n' % (name, len(data)))
