/*
 * Collects orders for output files and redoes those whose fingerprint differs from the ledger kept
 * in the output folder. Ordering an asset stores a hash of its source text and a closure that
 * writes it; bake later runs the closures that are due on worker threads. Every order has to be
 * placed before bake, which deletes the files of a ledger entry that has no order. Contact sheets
 * bypass the ledger and are drawn afresh at each request.
 */
#include "baker/bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <mutex>
#include <set>
#include <thread>

#include "baker/code_fingerprint.h"
#include "baker/sources.h"
#include "engine/backend/asset_list.h"

namespace fs = std::filesystem;

namespace art {
namespace {

constexpr const char* kHiDpiFolder = "2x";
constexpr const char* kLedger = ".baked";

using Tasks = std::vector<std::pair<std::string, std::function<void()>>>;

Ledger readLedger(const fs::path& path) {
    Ledger ledger;
    std::ifstream file(path);
    std::string asset;
    // A missing ledger fails the first read and comes back empty, so every order is then due.
    // Quoting lets a name with spaces survive the round trip.
    for (size_t fingerprint = 0; file >> fingerprint >> std::quoted(asset);) ledger[asset] = fingerprint;
    return ledger;
}

void writeLedger(const fs::path& path, const Ledger& ledger) {
    std::ofstream file(path);
    for (const auto& [asset, fingerprint] : ledger) file << fingerprint << ' ' << std::quoted(asset) << '\n';
}

// Of every file baked, with its size, for the game to check at its start.
void writeAssetList(const fs::path& folder, const std::set<fs::path>& files) {
    std::ofstream list(folder / engine::kAssetList);
    for (const fs::path& file : files)
        list << fs::file_size(file) << ' ' << file.lexically_relative(folder).string() << '\n';
}

fs::path sheetImage(const std::string& plist) {
    return fs::path(plist).replace_extension(".png");
}

// The code that turns a source into a file is a source too.
size_t bakerFingerprint() {
    // Reading all the baker's sources is slow enough to do once; the first order pays for it.
    static const size_t fingerprint = codeFingerprint(MIVU_ART_DIR);
    return fingerprint;
}

// The name counts as source because a sheet's property list carries it: renaming a frame must bake
// the sheet again.
std::string sourceOf(const Picture& picture) {
    const std::string centre = picture.centre ? translate(picture.centre->x, picture.centre->y) : "";
    return picture.name + centre + picture.markup;
}

// Runs the tasks on every core; returns the message of each that threw, by name.
std::map<std::string, std::string> runAll(const Tasks& tasks) {
    std::map<std::string, std::string> failures;
    std::mutex failuresLock;
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, so the tasks need no lock; only the
        // failures do. A worker ends when it draws an index past the last task.
        for (size_t index = next++; index < tasks.size(); index = next++) {
            try {
                tasks[index].second();
            } catch (const std::exception& error) {
                const std::lock_guard lock(failuresLock);
                failures[tasks[index].first] = error.what();
            }
        }
    };
    std::vector<std::thread> workers;
    // hardware_concurrency may return 0 when the count is unknown, and without a worker no task
    // would run.
    for (unsigned core = 0; core < std::max(1U, std::thread::hardware_concurrency()); ++core) {
        workers.emplace_back(work);
    }
    for (std::thread& worker : workers) worker.join();
    return failures;
}

void throwIfAny(const std::map<std::string, std::string>& failures) {
    std::string message;
    for (const auto& [name, why] : failures) message.append("\n  ").append(name).append(": ").append(why);
    if (!message.empty()) throw std::runtime_error("could not bake" + message);
}

}  // namespace

Bakery::Bakery(fs::path folder, bool hiDpi) : folder(std::move(folder)), hiDpi(hiDpi) {}

std::vector<ImageFile> Bakery::imagesOf(const fs::path& asset) const {
    std::vector<ImageFile> images{{folder / asset, 1}};
    if (hiDpi) images.push_back({folder / kHiDpiFolder / asset, 2});
    return images;
}

void Bakery::add(const std::string& asset, const std::vector<ImageFile>& images, const std::string& source,
                 std::function<void()> work) {
    // Mixing in the baker's own fingerprint makes every asset due once its code changes. A
    // picture's path is listed twice, here and as its first image; the set in bake folds the two
    // together.
    Order order{{folder / asset}, std::hash<std::string>{}(source) ^ bakerFingerprint(), std::move(work)};
    for (const ImageFile& image : images) order.outputs.push_back(image.path);
    if (!orders.emplace(asset, std::move(order)).second)
        throw std::runtime_error(asset + " is ordered twice");
}

void Bakery::picture(const std::string& asset, const Svg& drawing, std::optional<Point> centre) {
    const Picture picture{asset, drawing.markup(), centre};
    const std::vector<ImageFile> images = imagesOf(asset);
    // The closure holds copies, since it runs in bake, when the caller's drawing may be gone.
    add(asset, images, sourceOf(picture), [=] { writePicture(picture, images); });
    if (!centre) drawings.emplace(asset, drawing);
}

const Svg& Bakery::drawingOf(const std::string& asset) const {
    const auto found = drawings.find(asset);
    if (found == drawings.end()) throw std::runtime_error(asset + " is not ordered as an uncropped picture");
    return found->second;
}

void Bakery::sheet(const std::string& asset, const std::vector<Frame>& frames) {
    std::vector<Picture> pictures;
    std::string source;
    for (const Frame& frame : frames) {
        source += sourceOf(pictures.emplace_back(Picture{frame.name, frame.drawing.markup(), frame.centre}));
    }
    const std::vector<ImageFile> images = imagesOf(sheetImage(asset));
    add(asset, images, source, [pictures = std::move(pictures), plist = folder / asset, images] {
        writeSheet(pictures, plist, images);
    });
}

void Bakery::file(const std::string& asset, const std::string& source, std::function<std::string()> make) {
    add(asset, {}, source, [path = folder / asset, make = std::move(make)] { writeFile(path, make()); });
}

void Bakery::contactSheet(const std::string& name, std::function<Svg()> draw) {
    contactSheets.emplace(name, std::move(draw));
}

void Bakery::removeStale(const Ledger& baked) const {
    // The game would go on showing these on a HiDPI display, however old they grow.
    if (!hiDpi) fs::remove_all(folder / kHiDpiFolder);
    for (const auto& [asset, fingerprint] : baked) {
        if (orders.contains(asset)) continue;
        fs::remove(folder / asset);
        const bool wasSheet = asset.ends_with(".plist");
        // For "a.plist" this removes "a.png" as well, and its HiDPI twin if there is one. For
        // other assets the first path is already gone, which fs::remove accepts without an error.
        for (const ImageFile& image : imagesOf(wasSheet ? sheetImage(asset) : fs::path(asset))) {
            fs::remove(image.path);
        }
    }
}

int Bakery::bake() {
    Ledger baked = readLedger(folder / kLedger);
    removeStale(baked);

    Tasks due;
    for (const auto& [asset, order] : orders) {
        // The fingerprint does not cover hiDpi. Turning it on bakes unchanged pictures again only
        // because their second output is not there yet.
        const bool present =
            std::ranges::all_of(order.outputs, [](const fs::path& path) { return fs::exists(path); });
        // An asset that the ledger lacks reads as 0 here, and the erase below takes that new entry
        // out again.
        if (present && baked[asset] == order.fingerprint) continue;
        baked.erase(asset);
        for (const fs::path& output : order.outputs) fs::create_directories(output.parent_path());
        due.emplace_back(asset, order.work);
    }
    // Struck off first, so that a bake that is interrupted leaves no half-written file counting as baked.
    writeLedger(folder / kLedger, baked);
    const auto failures = runAll(due);

    baked.clear();
    std::set<fs::path> files;
    for (const auto& [asset, order] : orders) {
        // A failed asset stays out of the ledger and so is due next time. With five orders, three
        // due and one failing, four are recorded before throwIfAny reports the fifth.
        if (failures.contains(asset)) continue;
        baked[asset] = order.fingerprint;
        files.insert(order.outputs.begin(), order.outputs.end());
    }
    writeLedger(folder / kLedger, baked);
    writeAssetList(folder, files);
    throwIfAny(failures);
    return int(due.size());
}

int Bakery::writeContactSheets(const fs::path& into, const std::string& nameContains) const {
    fs::create_directories(into);
    Tasks pages;
    for (const auto& [name, draw] : contactSheets) {
        if (name.find(nameContains) == std::string::npos) continue;
        // Pages are drawn here, on the calling thread; the workers only render them. If a draw
        // throws, no page is written.
        pages.emplace_back(name, [page = Picture{name, draw().markup(), {}}, path = into / (name + ".png")] {
            writePicture(page, {{path, 1}});
        });
    }
    throwIfAny(runAll(pages));
    return int(pages.size());
}

}  // namespace art
