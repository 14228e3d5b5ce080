/*
 * Acts out the refusals of opening and saving a document in the running program and checks the
 * alert that each one ends in. A table pairs a kind of damage with the way the user meets it and
 * the texts expected; meet() turns a row into a damaged file, a served answer or a hindered save,
 * and returns the alert. One test compares the texts and checks that the work stays, the other
 * measures whether the alert fits small windows. The rows share one program and one documents
 * folder, so each puts back the files, modes and rights it changed.
 */
#include "apps/appKit/history/documents/XMLUtilMobile.h"
#include "apps/appKit/settings/App_Settings.h"
#include "core/display/icons/SaveFileIcon1.h"
#include "core/text/TextField1.h"
#include "core/ui/buttons/Button1.h"
#include "core/ui/dialogs/AlertDialog.h"
#include "core/ui/dialogs/FileDialogBox1.h"
#include "core/ui/dialogs/InputDialogBox1.h"
#include "platform/display/Stage.h"
#include "platform/events/KeyCode.h"
#include "platform/files/File.h"
#include "tests/apps/tools/documents/DocumentsFixture.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/LoweredLimit.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <gmock/gmock.h>

// Every alert of the document road keeps its headline and says on its last line what lay behind the refusal.

namespace velmora {
namespace {

// Serves both as the localization index given to the settings and as the index into the pairs of
// texts below; English is 0.
constexpr int FRENCH = 1;

/// How the user met the refusal: a file chosen in the open dialog, a file's or a web address typed in the address
/// dialog, or a save.
enum class Road { FileDialog, Address, Web, Save };

/// What the document or the disk is like.
enum class Damage {
    ListOverItsLimit,
    OverTheFileLimit,
    TooCostly,
    TooCostlyForItsTiles,
    TooCostlyForItsTilesOnTheBoardAndInItsTable,
    TooDeep,
    Missing,
    FullDisk,
    ReadOnlyFolder,
    ReadOnlyParentOfTheDocumentsFolder
};

// One row of the table. The texts are paired by language, so index 1 must hold the French of index
// 0.
struct Refusal {
    Damage damage;
    Road road;
    /// The headline of the alert, in English and in French.
    std::array<const char*, 2> headline;
    /// Its last line.
    std::array<const char*, 2> cause;
};

// Headline for a document that was reached but not accepted. In the open dialog it also covers a
// file over the size limit, which the other roads announce with IO_ERROR.
constexpr std::array<const char*, 2> NOT_XML{"Not an XML File.", "Pas un fichier XML."};
constexpr std::array<const char*, 2> IO_ERROR{"IO Error. (File not found?)", "Erreur d'accès. (Fichier introuvable?)"};

// The spaces inside the numbers are narrow no-break ones (U+202F) and the last line is compared
// exactly, so an ordinary space in the program's text would fail. The count is that of
// overItsLimit().
constexpr std::array<const char*, 2> TOO_MANY{
    "This lesson has 40\u202F001 tiles; a document holds at most 40\u202F000.",
    "Cette leçon a 40\u202F001 tuiles\u202F; un document en contient au plus 40\u202F000."};
// The size is File::MAX_SIZE + 1 written out: 512 × 1024 × 1024 = 536'870'912, and one byte more.
// Nothing here computes these texts, so a change of the limit must be carried into them by hand.
constexpr std::array<const char*, 2> TOO_LARGE{"The document has 536\u202F870\u202F913 bytes, more than "
                                               "the 536\u202F870\u202F912 (512\u202FMiB) that can be read.",
                                               "Le document a 536\u202F870\u202F913 octets, plus que les "
                                               "536\u202F870\u202F912 (512\u202FMio) qui peuvent être lus."};
// Blames the steps and so advises only a new lesson; the text for tiles also offers to remove
// some. The costly documents below check that the right one of the two is chosen.
constexpr std::array<const char*, 2> TOO_COSTLY{
    "This lesson has too many steps: opening it would take more than the 640\u202FMiB of memory allowed. Carry on in a "
    "new lesson.",
    "Cette leçon a trop d'étapes\u00A0: l'ouvrir prendrait plus que les 640\u202FMio de mémoire permis. Poursuivez "
    "dans "
    "une nouvelle leçon."};
constexpr std::array<const char*, 2> TOO_COSTLY_FOR_ITS_TILES{
    "This lesson has too many tiles: opening it would take more than the 640\u202FMiB of memory allowed. Remove some "
    "tiles, or carry on in a new lesson.",
    "Cette leçon a trop de tuiles\u00A0: l'ouvrir prendrait plus que les 640\u202FMio de mémoire permis. Retirez des "
    "tuiles ou poursuivez dans une nouvelle leçon."};
constexpr std::array<const char*, 2> TOO_DEEP{"This document is nested more than 200 levels deep, the most allowed.",
                                              "Ce document est imbriqué sur plus de 200 niveaux, le maximum permis."};
// The quoted name is the one that fileFor() and openFromTheWeb() give to a missing document, so
// they must change together.
constexpr std::array<const char*, 2> NOT_FOUND{"No file named “gone.pavito” was found.",
                                               "Aucun fichier nommé «\u00A0gone.pavito\u00A0» n'a été trouvé."};
constexpr std::array<const char*, 2> NO_ROOM{"There is no room left on the disk for this document.",
                                             "Il ne reste plus de place sur le disque pour ce document."};
// Quotes the folder's own name, not its path. The documents folder is the one named velmora; the
// next text names the folder above it.
constexpr std::array<const char*, 2> NOT_WRITABLE{"The folder “velmora” cannot be written to.",
                                                  "Il est impossible d'écrire dans le dossier «\u00A0velmora\u00A0»."};
constexpr std::array<const char*, 2> PARENT_NOT_WRITABLE{
    "The folder “Documents” cannot be written to.",
    "Il est impossible d'écrire dans le dossier «\u00A0Documents\u00A0»."};

// The headline depends on the road as well as on the damage: a file over the limit is NOT_XML from
// the dialog but IO_ERROR by a file or web address, with the same last line. The last row removes
// the documents folder, which the rows that need it make again themselves.
const Refusal REFUSALS[] = {
    {Damage::ListOverItsLimit, Road::FileDialog, NOT_XML, TOO_MANY},
    {Damage::ListOverItsLimit, Road::Address, NOT_XML, TOO_MANY},
    {Damage::OverTheFileLimit, Road::FileDialog, NOT_XML, TOO_LARGE},
    {Damage::OverTheFileLimit, Road::Address, IO_ERROR, TOO_LARGE},
    {Damage::OverTheFileLimit, Road::Web, IO_ERROR, TOO_LARGE},
    {Damage::TooCostly, Road::FileDialog, NOT_XML, TOO_COSTLY},
    {Damage::TooCostly, Road::Address, NOT_XML, TOO_COSTLY},
    {Damage::TooCostlyForItsTiles, Road::FileDialog, NOT_XML, TOO_COSTLY_FOR_ITS_TILES},
    {Damage::TooCostlyForItsTilesOnTheBoardAndInItsTable, Road::FileDialog, NOT_XML, TOO_COSTLY_FOR_ITS_TILES},
    {Damage::TooDeep, Road::FileDialog, NOT_XML, TOO_DEEP},
    {Damage::TooDeep, Road::Address, NOT_XML, TOO_DEEP},
    {Damage::Missing, Road::FileDialog, IO_ERROR, NOT_FOUND},
    {Damage::Missing, Road::Address, IO_ERROR, NOT_FOUND},
    {Damage::Missing, Road::Web, IO_ERROR, NOT_FOUND},
    {Damage::FullDisk, Road::Save, IO_ERROR, NO_ROOM},
    {Damage::ReadOnlyFolder, Road::Save, IO_ERROR, NOT_WRITABLE},
    {Damage::ReadOnlyParentOfTheDocumentsFolder, Road::Save, IO_ERROR, PARENT_NOT_WRITABLE},
};

/// Lets permission bits bind this thread until it goes, as they bind a user: root, who may run the tests, passes
/// them otherwise.
class BoundByPermissions {
public:
    // Reads the thread's present sets first, keeps them for the destructor and changes a copy. For
    // a user who lacks the capability, clearing it changes nothing.
    BoundByPermissions()
    {
        syscall(SYS_capget, &header_, usual_.data());
        auto bound = usual_;
        // Only the effective bit goes. The permitted set keeps it, which is what lets the
        // destructor raise it again. The capability has number 1, so it lies in the first of the
        // two 32-bit records.
        bound[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &header_, bound.data());
    }
    // Runs at the end of the scope, so the chmod that follows there has the usual rights back.
    ~BoundByPermissions() { syscall(SYS_capset, &header_, usual_.data()); }
    // A copy would put the rights back when it went, while the first object still counted on their
    // absence.
    BoundByPermissions(const BoundByPermissions&) = delete;
    BoundByPermissions& operator=(const BoundByPermissions&) = delete;

private:
    // Version 3 passes the sets as two records, hence the array of two below, and pid 0 means the
    // calling thread. Capabilities belong to a thread, so a write by another thread that was
    // already running would not be bound.
    __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> usual_{};
};

// Without a line break rfind gives npos, and npos + 1 wraps to 0, so a text of one line comes back
// whole. A text that ends in a line break gives an empty string.
std::string lastLineOf(const std::string& text)
{
    return text.substr(text.rfind('\n') + 1);
}

// The builders give the text of a document, fileFor() puts it on the disk, and the open and save
// methods act out the road. A failed ASSERT in one of these void helpers ends only that helper;
// meet() goes on, and the test then stops if there is no alert.
class Refusals : public DocumentsTest {
protected:
    HttpTestServer server;

    static File documents() { return XMLUtilMobile::documentsDir(); }

    /// The document of the tool as it starts, with one element more than the table of elements may hold.
    std::string overItsLimit() const
    {
        // Starts from a document that the program builds itself, so that only the length of one
        // list gives a reason to refuse it.
        XML document = app->appHistory()->buildDocument();
        const auto elements = std::ranges::find(document.children, "elementsArray", &XML::name);
        EXPECT_NE(elements, document.children.end());
        // The assignment drops the tiles that were there, so the count is exactly 40'001, one over
        // the limit.
        elements->children.assign(40'001, XML{.name = "_0elementsArray", .children = {{"x", "1"}}});
        return document.toXMLString();
    }

    /// Short records enough that reading them would cost more memory than is allowed, in lists within their limits.
    static std::string tooCostly()
    {
        // A record has 14 + 40 × 4 + 15 = 189 bytes, so 100'000 of them make about 18.9 MB of
        // text, far below the file limit, yet they hold 4'000'000 key elements. The size of the
        // file therefore cannot be what refuses it.
        std::string state = "<_0stateArray>";
        for (int key = 0; key < 40; ++key)
            state += "<k/>";
        state += "</_0stateArray>";
        std::string text = "<Pavito><stateArray>";
        for (int states = 0; states < 100'000; ++states)
            text += state;
        return text + "</stateArray></Pavito>";
    }

    /// Tiles enough of many keys, which their table may hold, that reading them would cost more memory than is allowed.
    static std::string tooCostlyForItsTiles()
    {
        // A tile has 17 + 60 × 4 + 18 = 275 bytes, so the 40'000 make about 11 MB of text with
        // 2'400'000 key elements.
        std::string tile = "<_0elementsArray>";
        for (int key = 0; key < 60; ++key)
            tile += "<k/>";
        tile += "</_0elementsArray>";
        // A single empty step keeps the history cheap, so the tiles are the dear part and the
        // advice must be about them. The loop below stops at 40'000, just what the table may hold;
        // one more would break the list limit instead.
        std::string text = "<Pavito><stateArray><_0stateArray/></stateArray><elementsArray>";
        for (int tiles = 0; tiles < 40'000; ++tiles)
            text += tile;
        return text + "</elementsArray></Pavito>";
    }

    /// As many tiles on the board of its first step as in its table, each half costing less than its many steps and
    /// both together more.
    static std::string tooCostlyForItsTilesOnTheBoardAndInItsTable()
    {
        // Writes the same 40'000 tiles under either list name, since a record's element is named
        // after its list with _0 in front. Each half has 40'000 × (1 + 19) = 800'000 elements.
        const auto tiles = [](const std::string& list) {
            std::string tile = "<_0" + list + ">";
            for (int key = 0; key < 19; ++key)
                tile += "<k/>";
            tile += "</_0" + list + ">";
            std::string text = "<" + list + ">";
            for (int count = 0; count < 40'000; ++count)
                text += tile;
            return text + "</" + list + ">";
        };
        // The steps come to 99'999 × 16 + 1 = 1'599'985 elements, more than one half of the tiles
        // with 800'000 but just under both with 1'600'000. If only one half were counted, the
        // steps would look dearer and the wrong advice would follow. The numbers 19 and 15 must
        // keep this balance.
        std::string step = "<_0stateArray>";
        for (int key = 0; key < 15; ++key)
            step += "<k/>";
        step += "</_0stateArray>";
        // The first step alone carries the board. The loop starts at 1, so that with this one
        // there are 100'000 steps.
        std::string text = "<Pavito><stateArray><_0stateArray>" + tiles("objectCollectionsArray") + "</_0stateArray>";
        for (int steps = 1; steps < 100'000; ++steps)
            text += step;
        return text + "</stateArray>" + tiles("elementsArray") + "</Pavito>";
    }

    static std::string tooDeep()
    {
        // The depth is 202 with the root and 201 without it, so the limit of 200 is passed
        // whichever way the levels are counted.
        constexpr int LEVELS = 201;
        std::string text = "<Pavito>";
        for (int level = 0; level < LEVELS; ++level)
            text += "<a>";
        for (int level = 0; level < LEVELS; ++level)
            text += "</a>";
        return text + "</Pavito>";
    }

    /// The file that the damage needs, in the documents folder.
    File fileFor(Damage damage) const
    {
        // A missing document is written too, because the open dialog can only list what exists;
        // the method for the road removes it at the right moment.
        const File file = documents().resolvePath(damage == Damage::Missing ? "gone.pavito" : "refused.pavito");
        // Must also succeed when the folder is already there, as it is for row after row.
        EXPECT_TRUE(documents().createDirectory());
        switch (damage) {
        case Damage::ListOverItsLimit:
            EXPECT_TRUE(file.writeText(overItsLimit()));
            break;
        case Damage::OverTheFileLimit:
            // A file with no blocks on the disk reads as that many zeros.
            EXPECT_TRUE(file.writeText("<Pavito/>"));
            // The length becomes 536'870'913 bytes, the number quoted in TOO_LARGE.
            std::filesystem::resize_file(file.nativePath(), File::MAX_SIZE + 1);
            break;
        case Damage::TooCostly:
            EXPECT_TRUE(file.writeText(tooCostly()));
            break;
        case Damage::TooCostlyForItsTiles:
            EXPECT_TRUE(file.writeText(tooCostlyForItsTiles()));
            break;
        case Damage::TooCostlyForItsTilesOnTheBoardAndInItsTable:
            EXPECT_TRUE(file.writeText(tooCostlyForItsTilesOnTheBoardAndInItsTable()));
            break;
        case Damage::TooDeep:
            EXPECT_TRUE(file.writeText(tooDeep()));
            break;
        // Of the rows that get here only Missing is left, since meet() sends the saves elsewhere.
        default:
            EXPECT_TRUE(file.writeText("<Pavito/>"));
        }
        return file;
    }

    /// Chooses the file in the open dialog; a missing file goes after the dialog has listed it.
    void openByTheDialog(const File& file, Damage damage)
    {
        const Ref<FileDialogBox1> dialog = showOpenDialog();
        ASSERT_TRUE(dialog);
        const auto row = findNamed<DisplayObject>(file.name(), dialog);
        ASSERT_TRUE(row) << "the dialog does not list " << file.name();
        if (damage == Damage::Missing)
            std::filesystem::remove(file.nativePath());
        click(row);
    }

    // An absolute native path starts with a slash, so the address has three of them after the
    // colon. The file need not exist when it is to be missing: removing one that is not there
    // reports false and throws nothing.
    void openByItsAddress(const File& file, Damage damage)
    {
        if (damage == Damage::Missing)
            std::filesystem::remove(file.nativePath());
        openByTheAddress("file://" + file.nativePath());
    }

    /// A server that has no such document, or one that says it sends more than the file limit.
    void openFromTheWeb(Damage damage)
    {
        // The oversized answer carries a body of nine bytes, so the size in the last line can be
        // learnt only from the declared Content-Length.
        const std::string address =
            damage == Damage::Missing
                ? server.url("/gone.pavito")
                : server.serveRaw("/refused.pavito",
                                  "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(File::MAX_SIZE + 1) +
                                      "\r\nConnection: close\r\n\r\n<Pavito/>");
        openByTheAddress(address);
    }

    // File and web addresses share this path and differ only in the text typed. The load may still
    // be running on return; meet() waits for its end.
    void openByTheAddress(const std::string& address)
    {
        key(KeyCode::O, {.shift = true, .ctrl = true});
        advance(1s);
        ASSERT_TRUE(findShown<InputDialogBox1>()) << "no address dialog";
        // In place of the example address that the dialog offers.
        key(KeyCode::A, {.ctrl = true});
        type(address);
        key(KeyCode::ENTER);
        goOnPastTheQuestion(2s);
    }

    /// Saves through the keyboard and the save dialog, while the disk is full or the folder takes no new file.
    void saveInto(Damage damage)
    {
        // Must branch off before the next line, which would make the very folder that has to be
        // gone.
        if (damage == Damage::ReadOnlyParentOfTheDocumentsFolder) {
            saveWithoutTheDocumentsFolder();
            return;
        }
        ASSERT_TRUE(documents().createDirectory());
        key(KeyCode::S, {.ctrl = true});
        advance(500ms);
        const Ref<FileDialogBox1> dialog = findShown<FileDialogBox1>();
        ASSERT_TRUE(dialog) << "no save dialog";
        dialog->setInputText("lesson.pavito");
        if (damage == Damage::FullDisk) {
            // A file may grow no larger than a few bytes, as on a disk that has no more room.
            const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
            // A write past this limit raises SIGXFSZ, whose default action ends the process. With
            // the signal ignored the write fails with EFBIG instead, and the program lives to show
            // its alert.
            const LoweredLimit fileSize(RLIMIT_FSIZE, 16);
            click(find<SaveFileIcon1>(dialog));
            std::signal(SIGXFSZ, usualHandler);
        } else {
            // Reading and searching stay allowed, so the folder can still be listed and only a new
            // file in it is refused. The mode is put back below because later rows write here.
            ASSERT_EQ(chmod(documents().nativePath().c_str(), S_IRUSR | S_IXUSR), 0);
            {
                // Bound for the click alone, so the rest of the test keeps its usual rights.
                const BoundByPermissions bound;
                click(find<SaveFileIcon1>(dialog));
            }
            chmod(documents().nativePath().c_str(), S_IRWXU);
        }
        advance(1s);
    }

    /// Saves while the documents folder is gone and the folder that holds it takes no new folder.
    void saveWithoutTheDocumentsFolder()
    {
        const std::string parent = documents().parent()->nativePath();
        std::filesystem::remove_all(documents().nativePath());
        ASSERT_EQ(chmod(parent.c_str(), S_IRUSR | S_IXUSR), 0);
        {
            const BoundByPermissions bound;
            // The folder has to be made before a save dialog can list it, so the refusal comes
            // straight from the keys and there is no save icon to click.
            key(KeyCode::S, {.ctrl = true});
            advance(1s);
        }
        // Without this the next row that needs the documents folder could not make it again.
        chmod(parent.c_str(), S_IRWXU);
        EXPECT_FALSE(findShown<FileDialogBox1>()) << "a save dialog for a folder that is not there";
    }

    /// Meets the refusal as the user would; the alert that says so.
    Ref<AlertDialog> meet(const Refusal& refusal)
    {
        // saveInto() has already let time pass after the attempt, so the alert is looked up at
        // once. An open may still be reading, and the other roads wait for the load to end.
        if (refusal.road == Road::Save) {
            saveInto(refusal.damage);
            return findShown<AlertDialog>();
        }
        if (refusal.road == Road::Web) {
            openFromTheWeb(refusal.damage);
            return letTheLoadEnd(30s);
        }
        const File file = fileFor(refusal.damage);
        if (refusal.road == Road::FileDialog)
            openByTheDialog(file, refusal.damage);
        else
            openByItsAddress(file, refusal.damage);
        const Ref<AlertDialog> alert = letTheLoadEnd(30s);
        // Waits until the load is over, then clears the folder for the next row. For a missing
        // document this is a second removal, which does nothing.
        std::filesystem::remove(file.nativePath());
        return alert;
    }
};

TEST_F(Refusals, EachAlertKeepsItsHeadlineAndNamesTheCauseOnItsLastLineInBothLanguages)
{
    choose(0);
    // This one tile is the work that no refusal may touch; its count is checked after each alert.
    dragOut(0, 3, 3);
    for (const int language : {0, FRENCH}) {
        app->appSettings()->setLocalizationIndex(language);
        advance(500ms);
        for (const Refusal& refusal : REFUSALS) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << refusal.cause[0]);
            const Ref<AlertDialog> alert = meet(refusal);
            // Ends the test here, because the lines below look inside the alert.
            ASSERT_TRUE(alert) << "no alert";
            const std::string text = find<TextField1>(alert)->text();
            EXPECT_THAT(text, testing::StartsWith(language == FRENCH ? "L'opération du fichier a échoué."
                                                                     : "File Operation Failed."));
            EXPECT_THAT(text, testing::HasSubstr(refusal.headline[language]));
            // Compares the whole line, so a cause with anything before or after it fails too.
            EXPECT_EQ(lastLineOf(text), refusal.cause[language]);
            // The alert must be gone before the next row, or the old one could be taken for the
            // new.
            click(find<Button1>(alert));
            advance(1s);
            EXPECT_FALSE(findShown<AlertDialog>());
            EXPECT_EQ(tiles().size(), 1u) << "the work was touched";
        }
    }
}

/// On the narrow windows where the alert has least room, at single and double density.
struct SmallWindow {
    int width;
    int height;
    double pixelRatio;
};

class RefusalsOnASmallWindow : public Refusals, public testing::WithParamInterface<SmallWindow> {
protected:
    // Starts the program itself with the size and density of the parameter and does not call the
    // base set-up.
    void SetUp() override
    {
        TestStageOptions options{.width = GetParam().width, .height = GetParam().height};
        options.screen.pixelRatio = GetParam().pixelRatio;
        startPavito(options);
    }
};

TEST_P(RefusalsOnASmallWindow, EveryCauseLineShowsWholeInBothLanguages)
{
    const SmallWindow window = GetParam();
    choose(0);
    // These are 70 + 7 = 77 characters without a space, so the name offers no gap between words at
    // which a line could break.
    const std::string longName = std::string(70, 'w') + ".pavito";
    for (const int language : {0, FRENCH}) {
        app->appSettings()->setLocalizationIndex(language);
        advance(500ms);
        std::vector<Refusal> refusals(std::begin(REFUSALS), std::end(REFUSALS));
        // The longest name that the last line quotes.
        refusals.push_back({Damage::Missing, Road::Address, IO_ERROR, NOT_FOUND});
        for (std::size_t index = 0; index < refusals.size(); ++index) {
            const Refusal& refusal = refusals[index];
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << refusal.cause[0]);
            Ref<AlertDialog> alert;
            // The added row uses the long name in place of gone.pavito, so its cause serves only
            // as the trace label. This test measures the text and does not compare it.
            if (index + 1 == refusals.size()) {
                openByItsAddress(documents().resolvePath(longName), Damage::Missing);
                alert = letTheLoadEnd(30s);
            } else {
                alert = meet(refusal);
            }
            ASSERT_TRUE(alert);
            const Ref<TextField1> message = find<TextField1>(alert);
            const Ref<Button1> button = find<Button1>(alert);
            const Point topLeft = alert->localToGlobal({0, 0});
            const Point bottomRight = alert->localToGlobal({alert->drawWidth(), alert->drawHeight()});
            // Both corners are taken to global coordinates, so the frame can be held against the
            // window wherever the alert lies.
            const Rectangle frame = Rectangle::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
            const Rectangle inside{0, 0, static_cast<double>(window.width), static_cast<double>(window.height)};
            EXPECT_TRUE(inside.containsRect(frame)) << "the alert reaches off the window";
            EXPECT_LE(message->textWidth(), message->width()) << "a line is cut at the side";
            EXPECT_LE(message->textHeight(), message->height()) << "the message is cut at the bottom";
            EXPECT_LE(message->y() + message->height(), button->y()) << "the message runs under the button";
            // With the variable set, each alert is also kept as a picture. Row 0 in French on the
            // window of 1024 × 600 at double density becomes refusal-1024x600@2-0-1.png.
            if (const char* folder = std::getenv("VELMORA_SHEETS"))
                savePng(std::string(folder) + "/refusal-" + std::to_string(window.width) + "x" +
                        std::to_string(window.height) + "@" + std::to_string(static_cast<int>(window.pixelRatio)) +
                        "-" + std::to_string(index) + "-" + std::to_string(language) + ".png");
            click(button);
            advance(1s);
        }
    }
}

// Each window meets 18 rows in two languages, 36 alerts, so the four make 144.
INSTANTIATE_TEST_SUITE_P(Windows, RefusalsOnASmallWindow,
                         testing::Values(SmallWindow{1024, 600, 1}, SmallWindow{1024, 600, 2}, SmallWindow{512, 600, 1},
                                         SmallWindow{512, 600, 2}));

} // namespace
} // namespace velmora
