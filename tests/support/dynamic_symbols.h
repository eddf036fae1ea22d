/*
 * Reads the whole file into memory, checks the ELF and section headers, then walks the sections to
 * the first dynamic symbol table and resolves its names through the linked string table. Names are
 * added to out without clearing it, and a failure midway leaves those already inserted. On
 * failure, why receives the path and a reason.
 */
#pragma once
// The symbols a shared object exports: the defined global and weak entries of its dynamic
// symbol table (.dynsym), read from the ELF file itself, so a test sees what the dynamic
// loader sees without loading the library into the test process.
//
//   std::set<std::string> exported;
//   std::string why;
//   ASSERT_TRUE(testsupport::exportedSymbols(path, &exported, &why)) << why;
#include <elf.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace testsupport {

inline bool exportedSymbols(const std::string& path, std::set<std::string>* out, std::string* why)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [why, &path](const char* what) {
        *why = path + ": " + what;
        return false;
    };
    // A file that cannot be opened reads as empty, so it fails here too.
    if (file.size() < sizeof(Elf64_Ehdr)) return fail("not an ELF file");
    Elf64_Ehdr header;
    std::memcpy(&header, file.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) {
        return fail("not a 64-bit ELF file");
    }
    if (header.e_shentsize != sizeof(Elf64_Shdr) ||
        header.e_shoff + static_cast<unsigned long>(header.e_shnum) * sizeof(Elf64_Shdr) > file.size()) {
        return fail("section headers out of the file");
    }
    // Copies the header out because the byte buffer promises no alignment for it; the index is not
    // checked here, so callers compare it with e_shnum first.
    auto section = [&](unsigned index) {
        Elf64_Shdr s;
        std::memcpy(&s, file.data() + header.e_shoff + index * sizeof(Elf64_Shdr), sizeof s);
        return s;
    };
    for (unsigned i = 0; i < header.e_shnum; ++i) {
        const Elf64_Shdr symbols = section(i);
        if (symbols.sh_type != SHT_DYNSYM) continue;
        if (symbols.sh_link >= header.e_shnum || symbols.sh_entsize != sizeof(Elf64_Sym)) {
            return fail("bad dynamic symbol table");
        }
        const Elf64_Shdr names = section(symbols.sh_link);
        if (symbols.sh_offset + symbols.sh_size > file.size() || names.sh_offset + names.sh_size > file.size()) {
            return fail("dynamic symbol table out of the file");
        }
        // A trailing partial entry is ignored: with 24-byte entries, a size of 50 reads offsets 0
        // and 24 and stops at 48.
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym sym;
            std::memcpy(&sym, file.data() + symbols.sh_offset + at, sizeof sym);
            const unsigned bind = ELF64_ST_BIND(sym.st_info);
            // Undefined entries are imports, and local ones are not visible to other objects.
            if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE)) {
                continue;
            }
            if (sym.st_name >= names.sh_size) return fail("symbol name out of its table");
            const char* name = file.data() + names.sh_offset + sym.st_name;
            // strnlen stops at the table's end when a name has no terminator.
            out->insert(std::string(name, strnlen(name, names.sh_size - sym.st_name)));
        }
        return true;
    }
    return fail("no dynamic symbol table");
}

}  // namespace testsupport
