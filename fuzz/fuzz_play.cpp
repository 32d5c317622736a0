// A whole game driven by the fuzzer's bytes: which window action comes next, every
// answer, every typed text, every random draw, and what the price files hold.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/polut.h"
#include "game/taulut.h"
#include "invariants.h"
#include "random_player.h"

namespace {

namespace fs = std::filesystem;

class FuzzChooser : public markka::support::Chooser {
 public:
  explicit FuzzChooser(FuzzedDataProvider& data) : data_(data) {}
  int pick(int count) override { return data_.ConsumeIntegralInRange<int>(0, count - 1); }
  std::string anyText() override { return data_.ConsumeRandomLengthString(16); }

 private:
  FuzzedDataProvider& data_;
};

// The game's data folder, copied from the repository root into a folder of this run's
// own. Each game is played there, and the fuzzer's bytes may spoil one of its price
// files between any two steps; the next game starts from the copy as it was. Outside
// a game the working directory is the one the run started in, where libFuzzer reads
// its corpus and writes what it finds.
class PriceFiles {
 public:
  PriceFiles() : home_(fs::current_path()) {
    if (!fs::is_directory("data/hinnat")) {
      std::fprintf(stderr, "fuzz_play: run it from the repository root (no data/hinnat here)\n");
      std::exit(1);
    }
    std::string folder = (fs::temp_directory_path() / "markka-fuzz-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
      std::perror("fuzz_play: mkdtemp");
      std::exit(1);
    }
    root_ = folder;
    fs::copy("data", root_ / "data", fs::copy_options::recursive);
    for (const auto& tavara : markka::tavaralajit) {
      fs::path path = root_ / markka::hintatiedosto("", tavara);
      std::ifstream in(path, std::ios::binary);
      files_.push_back({path, std::string(std::istreambuf_iterator<char>(in), {})});
    }
  }
  ~PriceFiles() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }

  void enter() {
    for (std::size_t i : spoilt_) {
      fs::remove_all(files_[i].path);
      write(files_[i].path, files_[i].text);
    }
    spoilt_.clear();
    fs::current_path(root_);
  }
  void leave() { fs::current_path(home_); }

  void spoilOne(FuzzedDataProvider& data) {
    const auto i = data.ConsumeIntegralInRange<std::size_t>(0, files_.size() - 1);
    const fs::path& path = files_[i].path;
    fs::remove_all(path);
    switch (data.ConsumeIntegralInRange(0, 3)) {
      case 0:  // missing
        break;
      case 1:  // not a plain file
        fs::create_directory(path);
        break;
      case 2:  // larger than any price file
        write(path, std::string(5000, '1'));
        break;
      default:  // whatever the bytes say
        write(path, data.ConsumeRandomLengthString(64));
    }
    spoilt_.insert(i);
  }

 private:
  struct File {
    fs::path path;
    std::string text;
  };
  static void write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  fs::path home_, root_;
  std::vector<File> files_;
  std::set<std::size_t> spoilt_;
};

// A game warns about each bad data file once, but the fuzzer starts a new game for
// every input: this passes each line written to std::cerr once per run.
class EachLineOnce : public std::streambuf {
 public:
  explicit EachLineOnce(std::streambuf* out) : out_(out) {}

 private:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    if (c != '\n') {
      line_ += static_cast<char>(c);
      return c;
    }
    if (seen_.insert(line_).second) {
      line_ += '\n';
      out_->sputn(line_.data(), static_cast<std::streamsize>(line_.size()));
    }
    line_.clear();
    return c;
  }

  std::streambuf* out_;
  std::string line_;
  std::set<std::string> seen_;
};

PriceFiles* priceFiles = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static PriceFiles files;
  priceFiles = &files;
  // Never freed: std::cerr may be written to until the very end of the run.
  std::cerr.rdbuf(new EachLineOnce(std::cerr.rdbuf()));
  // A game crashes with the copied folder as its working directory; unless told
  // otherwise, libFuzzer writes the crashing input where the run started.
  static std::vector<char*> args(*argv, *argv + *argc);
  bool placed = std::any_of(args.begin(), args.end(), [](const char* arg) {
    return std::string_view(arg).starts_with("-artifact_prefix=") ||
           std::string_view(arg).starts_with("-exact_artifact_path=");
  });
  if (!placed) {
    static std::string prefix = "-artifact_prefix=" + fs::current_path().string() + "/";
    args.insert(args.begin() + 1, prefix.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  priceFiles->enter();
  FuzzChooser chooser(data);
  markka::support::PlayerPlatform platform(chooser);
  markka::support::ChooserRandom random(chooser);
  markka::Peli peli(platform, random);
  platform.peli = &peli;
  for (int step = 0; step < 400 && data.remaining_bytes() > 0; ++step) {
    if (data.ConsumeIntegralInRange(0, 15) == 0) priceFiles->spoilOne(data);
    if (!markka::support::playOneStep(peli, platform, chooser)) break;
    std::string broken = markka::support::brokenInvariant(peli);
    if (!broken.empty()) {
      std::fprintf(stderr, "broken after step %d: %s\n", step, broken.c_str());
      std::abort();
    }
  }
  priceFiles->leave();
  return 0;
}
