/*
 * Parses the text of a score into tracks of timed notes. Each line is cut into words and handed to
 * a reader that keeps its state from line to line: settings come first, and from the first "track"
 * line on, other lines are notes for the latest track. A cursor counts beats through that track,
 * and beats become seconds as each note is stored. Repeats and phrases are written out before
 * notes are read, and chord words are looked up by the bar the cursor is in. Complaints are thrown
 * as std::invalid_argument and gain their line number at the outermost call.
 */
#include "baker/sound/score.h"

#include <map>
#include <sstream>
#include <stdexcept>

#include "baker/sound/harmony.h"
#include "baker/sound/voice.h"

namespace art::sound {
namespace {

using Words = std::vector<std::string>;

constexpr double kTolerance = 1e-6;  // beats
constexpr double kStrum = 0.012;     // seconds between the notes of a chord
constexpr float kOffBeat = 0.8F;     // the volume of a note that starts between beats

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

Words split(const std::string& text, char separator) {
    Words pieces;
    // The added separator keeps an empty last piece, which getline would otherwise drop: "C,"
    // gives "C" and "", and the empty chord name is then refused.
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

// The words of a line, without its comment.
Words wordsOf(const std::string& line) {
    std::istringstream stream(line);
    Words words;
    // Only a '#' that begins a word starts a comment, so "F#5" stays whole.
    for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
    return words;
}

// Takes what follows `mark` off the end of a word.
std::string takeSuffix(std::string& word, char mark, const std::string& otherwise) {
    const size_t at = word.find(mark);
    if (at == std::string::npos) return otherwise;
    std::string suffix = word.substr(at + 1);
    word.erase(at);
    return suffix;
}

double number(const std::string& word, double least, double most) {
    std::istringstream stream(word);
    double value = 0;
    std::ostringstream complaint;
    complaint << "'" << word << "' is not a number from " << least << " to " << most;
    // Reaching the end of the text rules out trailing characters, as in "4x". An empty word fails
    // too, which is how a missing value is caught.
    require(stream >> value && stream.eof() && value >= least && value <= most, complaint.str());
    return value;
}

bool isWhole(double value) {
    return std::abs(value - std::round(value)) < kTolerance;
}

// Takes the lines in order through readLine(), then finish() once, which closes the last track.
class Reader {
public:
    void readLine(const Words& words) {
        if (words.empty()) return;
        const std::string& keyword = words[0];
        const std::string value = words.size() > 1 ? words[1] : "";
        if (keyword == "track") {
            beginTrack(value);
            for (size_t i = 2; i < words.size(); i += 2)
                setOption(words[i], i + 1 < words.size() ? words[i + 1] : "");
        } else if (!score.tracks.empty()) {
            // Settings are no longer recognised here, so tempo, bar length and chords are fixed
            // before the first note is read.
            for (const std::string& word : words) readWord(word);
        } else if (keyword == "loop") {
            score.loops = true;
        } else if (keyword == "tempo") {
            secondsPerBeat = 60 / number(value, 20, 400);
        } else if (keyword == "bar") {
            beatsPerBar = number(value, 1, 12);
        } else if (keyword == "reverb") {
            score.reverb = float(number(value, 0, 1));
        } else if (keyword == "chords") {
            std::for_each(words.begin() + 1, words.end(), [this](const std::string& bar) { addChords(bar); });
        } else if (keyword == "phrase") {
            require(words.size() > 2, "a phrase needs a name and notes");
            const Words notes = expand({words.begin() + 2, words.end()});
            // A second line with the same name continues the phrase. Its words are stored already
            // expanded, so a phrase can use only what was defined above it, and expansion needs no
            // recursion.
            phrases[value].insert(phrases[value].end(), notes.begin(), notes.end());
        } else {
            require(false, "unknown setting '" + keyword + "'");
        }
    }

    Score finish() {
        endTrack();
        require(!score.tracks.empty(), "the score has no track");
        return score;
    }

private:
    // Writes out each "@phrase" and "word*times".
    Words expand(const Words& words) const {
        Words all;
        for (std::string word : words) {
            // The repeat comes off first, so the mark must be last in the word: "@tune*2" becomes
            // "@tune" and 2.
            const int times = int(number(takeSuffix(word, '*', "1"), 1, 256));
            const bool isPhrase = word.starts_with('@');
            require(!isPhrase || phrases.contains(word.substr(1)), "unknown phrase '" + word + "'");
            const Words once = isPhrase ? phrases.at(word.substr(1)) : Words{word};
            for (int i = 0; i < times; ++i) all.insert(all.end(), once.begin(), once.end());
        }
        return all;
    }

    void addChords(const std::string& bar) {
        std::vector<Chord>& chords = bars.emplace_back();
        for (const std::string& name : split(bar, ',')) chords.emplace_back(name);
    }

    void beginTrack(const std::string& name) {
        endTrack();
        require(findInstrument(name) != nullptr, "unknown instrument '" + name + "'");
        score.tracks.push_back({findInstrument(name)});
        // Each track starts again at beat 0, with the default length and lowest pitch. Options are
        // read after this, or "from" would be lost.
        cursor = {};
    }

    void endTrack() {
        if (score.tracks.empty()) return;
        require(!score.tracks.back().notes.empty(), "the track that ends here has no notes");
        const double length = cursor.beat * secondsPerBeat;
        // A loop's first track sets the length and the later ones must match it, as the whole
        // piece wraps round at one point. In an effect the longest track decides.
        require(!score.loops || score.tracks.size() == 1 || std::abs(length - score.length) < kTolerance,
                "the track that ends here is not as long as the loop's first");
        score.length = std::max(score.length, length);
    }

    void setOption(const std::string& option, const std::string& value) {
        if (option == "volume") {
            score.tracks.back().volume = float(number(value, 0.01, 2));
        } else if (option == "pan") {
            score.tracks.back().pan = float(number(value, -1, 1));
        } else {
            require(option == "from", "unknown option '" + option + "'");
            cursor.lowest = parsePitch(value);
        }
    }

    void readWord(const std::string& written) {
        for (const std::string& word : expand({written})) {
            if (word == "|") {
                const double position = cursor.beat / beatsPerBar;
                // A bar line takes no time and only checks the count. In bars of 4 beats, one at
                // beat 6 is at 1.5 and is reported inside bar 2.
                require(isWhole(position),
                        "a bar line falls inside bar " + std::to_string(int(position) + 1));
            } else {
                readNote(word);
            }
        }
    }

    void readNote(std::string word) {
        Track& track = score.tracks.back();
        const std::string syllable = takeSuffix(word, '/', "a");
        require(isSingable(syllable), "cannot sing '" + syllable + "'");
        // The syllable is already off, so the order is pitch, length, syllable, as in "C4:2/a".
        // The length is remembered: in "C4:0.5 D4", D4 also lasts half a beat.
        cursor.length = takeSuffix(word, ':', cursor.length);
        const double beats = number(cursor.length, 0.01, 128);
        Note note{.start = cursor.beat * secondsPerBeat,
                  .length = beats * secondsPerBeat,
                  .syllable = syllable,
                  .volume = score.loops && !isWhole(cursor.beat) ? kOffBeat : 1};
        // A rest yields no notes but still moves the cursor below. "C4+E4+G4" yields three,
        // starting 0, 12 and 24 milliseconds in, and "C4>G4" yields one with two pitches.
        for (const std::string& glide : word == "-" ? Words{} : split(word, '+')) {
            note.pitches.clear();
            for (const std::string& name : split(glide, '>')) note.pitches.push_back(float(pitchOf(name)));
            track.notes.push_back(note);
            note.start += kStrum;
        }
        // Advances by the written beats alone, so the strum does not delay what follows.
        cursor.beat += beats;
    }

    int pitchOf(const std::string& name) const {
        if (!Chord::namesTone(name)) return parsePitch(name);
        // The tolerance puts a beat that rounding left just short of a bar line into the new bar.
        const double position = cursor.beat / beatsPerBar + kTolerance;
        const auto bar = size_t(position);
        require(bar < bars.size(), "bar " + std::to_string(bar + 1) + " has no chord");
        // The chords of a bar share it equally. With 4 beats and "C,G" in the second bar, beat 6
        // is position 1.5, so bar is 1 and share is int(0.5 * 2) = 1, the G.
        const auto share = size_t((position - double(bar)) * double(bars[bar].size()));
        return bars[bar][share].tone(name, cursor.lowest);
    }

    // Where the track being read has got to.
    struct Cursor {
        double beat = 0;
        std::string length = "1";  // as last written: a note without one is as long as the one before
        int lowest = parsePitch("C4");
    };

    Score score;
    double secondsPerBeat = 1;
    double beatsPerBar = 4;
    std::vector<std::vector<Chord>> bars;
    std::map<std::string, Words> phrases;
    Cursor cursor;
};

}  // namespace

Score parseScore(const std::string& text) {
    Reader reader;
    std::istringstream lines(text);
    int lineNumber = 0;
    try {
        for (std::string line; std::getline(lines, line);) {
            ++lineNumber;
            reader.readLine(wordsOf(line));
        }
        return reader.finish();
    } catch (const std::invalid_argument& error) {
        throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
}

}  // namespace art::sound
