// asset_packer --input <dist folder> --output <file.cpp> [--function <name>] [--quality <0-11>]
// Writes the output only when its text changed, so an unchanged web build recompiles nothing.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "asset_pack.h"

// Checks the options, packs the folder in memory, then replaces the output only if the generated
// text differs. Exit code 2 means wrong usage, 1 a failed step, and 0 a written or already current
// output.
int main(int argc, char** argv) {
  std::string input, output, function = "embedded_assets";
  int quality = 11;
  // The program name plus flag and value pairs gives an odd argc; "--input dist --output" makes 4
  // and is refused.
  if (argc % 2 == 0) {
    std::cerr << "asset_packer: every option takes one value\n";
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--input") input = value;
    else if (flag == "--output") output = value;
    else if (flag == "--function") function = value;
    else if (flag == "--quality") quality = std::atoi(value.c_str());
    else {
      std::cerr << "asset_packer: unknown option " << flag << "\n";
      return 2;
    }
  }
  if (input.empty() || output.empty() || quality < 0 || quality > 11) {
    std::cerr << "usage: asset_packer --input DIR --output FILE [--function NAME] [--quality 0-11]\n";
    return 2;
  }

  auto packed = lv::packer::pack_folder(input, quality);
  if (!packed.ok()) {
    std::cerr << "asset_packer: " << packed.error() << "\n";
    return 1;
  }
  // An empty folder is an error, as it would otherwise produce a valid table with no entries.
  if (packed->files.empty()) {
    std::cerr << "asset_packer: no files in " << input << "\n";
    return 1;
  }
  const std::string source = lv::packer::table_source(*packed, function);

  std::ifstream existing(output, std::ios::binary);
  std::ostringstream previous;
  previous << existing.rdbuf();
  // An output that does not exist yet leaves the stream failed, so it is written even though
  // nothing could be compared.
  if (existing && previous.str() == source) return 0;

  const std::string temporary = output + ".tmp";
  {
    // The inner scope closes the stream before the rename. Writing beside the output means a
    // failed write leaves the old output as it was.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << source;
    if (!out.flush()) {
      std::cerr << "asset_packer: cannot write " << temporary << "\n";
      return 1;
    }
  }
  if (std::rename(temporary.c_str(), output.c_str()) != 0) {
    std::cerr << "asset_packer: cannot replace " << output << "\n";
    return 1;
  }
  return 0;
}
