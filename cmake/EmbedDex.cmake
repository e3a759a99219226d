# cmake -DDEX=<class file> -DSOURCE=<C++ file to write> -P EmbedDex.cmake

file(READ "${DEX}" hex HEX)
string(REPEAT "." 48 row)
string(REGEX REPLACE "(${row})" "\\1\n" hex "${hex}")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${SOURCE}" "#include \"bridge/Loader.h\"

const unsigned char classes_dex[] = {
${bytes}
};
const unsigned int classes_dex_len = sizeof classes_dex;
")
