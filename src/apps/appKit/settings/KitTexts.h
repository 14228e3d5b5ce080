#pragma once

#include "apps/appKit/settings/Localized.h"

#include <array>

// The groups of `App_Localization`. Their wording is in KitTexts.cpp.

namespace velmora::texts {

struct ButtonBar {
    ButtonBar();

    TextPair reset;
    TextPair information;
    TextPair settings;
    TextPair resetWarning;
};

struct Dialog {
    Dialog();

    TextPair ok;
    TextPair cancel;
    TextPair proceed;
    TextPair load;
    TextPair warning;
    TextPair dontShowAgain;
    TextPair loading;
    TextPair gotit;
    TextPair confirmOpen;
    TextPair loseWork;
    TextPair importWarning;
    TextPair windowSizeWarning;
    TextPair loadWindowSizeTitle;
    TextPair loadWindowSizeTitleOK;
    TextPair loadWindowSizeTitleMobile;
    TextPair loadWindowSizeTitleMobileWrongDevice;
    TextPair loadDeviceTooSmall;
    TextPair appearAsIntended;
    TextPair loadWindowSizePart1Mobile;
    TextPair loadWindowSizeDesktopPart1;
    TextPair loadWindowSizeDesktopPart2;
    TextPair loadWindowSizeScrivetScaled;
    TextPair loadWindowSizeDesktopPart3;
    TextPair loadWindowSizeMobilePart1;
    TextPair loadWindowSizeMobilePart2;
    TextPair loadWindowSizePart1;
    TextPair loadWindowSizePart2;
    TextPair loadWindowSizePart3;
    TextPair loadWindowSizeWidth;
    TextPair loadWindowSizeHeight;
    TextPair loadWindowSizeCancel;
    TextPair loadWindowSizePart1Adjusted;
    /// The question before a window closes over unsaved work, its second line, and its answers.
    TextPair saveBeforeClosing;
    TextPair changesWillBeLost;
    TextPair dontSave;
    TextPair cancelClosing;
};

/// What a lesson holds, in the words that the cause lines count it in.
struct Counted {
    Counted();

    /// Each tool names its own elements.
    TextPair elements;
    TextPair steps;
    TextPair drawings;
    TextPair pictures;
    TextPair pictureSteps;
    TextPair segments;
};

struct File {
    File();

    TextPair fileOperations;
    TextPair file;
    TextPair open;
    TextPair save;
    TextPair filename;
    TextPair name;
    TextPair openFile;
    TextPair importFile;
    TextPair saveFile;
    TextPair openFailed;
    TextPair ioError;
    TextPair securityError;
    TextPair XMLerror;
    TextPair XMLFormat;
    TextPair annotationEmpty;
    /// The headline of a save refused for what the lesson or the name is, above the cause.
    TextPair saveRefused;
    /// The headline of a new folder refused for its name, above the cause.
    TextPair folderRefused;
    /// The last line of a failure's alert, naming its cause; blanks in braces stand for the cause's values.
    TextPair causeNotFound;
    TextPair causeNotFoundUnnamed;
    TextPair causeTooLarge;
    TextPair causeTooLargeUncounted;
    /// Too much memory for reading, by the part that takes the most of it; each tool words its elements' own.
    TextPair causeTooCostlyElements;
    TextPair causeTooCostlySteps;
    TextPair causeTooCostlyDrawings;
    TextPair causeTooCostlyPictures;
    TextPair causeTooCostlyDocument;
    TextPair causeTooDeep;
    /// A list beyond its limit, by what holds it: the lesson, a step or a drawing; `{things}` is what the list holds.
    TextPair causeTooManyInLesson;
    TextPair causeTooManyInStep;
    TextPair causeTooManyInDrawing;
    /// Any other list, which no lesson has so long.
    TextPair causeTooManyEntries;
    Counted counted;
    TextPair causeNoRoom;
    TextPair causeNotWritable;
    TextPair causeSharedID;
    /// Why no file can be written under the name typed; `{name}` is the name, a folder's or the file's.
    TextPair causeNoName;
    TextPair causeUnusableName;
    TextPair causeNameTooLong;
    TextPair causeNoSuchFolder;
    TextPair causeIsFolder;
    TextPair causeNameTaken;
    TextPair folderEmpty;
    TextPair tryOpeningWith;
    TextPair openFileToolTip;
    TextPair openFileWWWToolTip;
    TextPair importFileToolTip;
    TextPair importFileWWWToolTip;
    TextPair saveFileToolTip;
    TextPair openFileWWW;
    TextPair importFileWWW;
    TextPair newFolder;
    TextPair fileExistsWarning;
    /// What a save left out of a lesson too long for a document: its oldest steps, the steps ahead that redo would
    /// bring back last, or both.
    TextPair historyShortened;
    TextPair historyShortenedAhead;
    TextPair historyShortenedBothWays;
};

struct Image {
    Image();

    TextPair importFailed;
};

struct AnnotationPanel {
    AnnotationPanel();

    TextPair defaultTextMessage;
    TextPair areYouSureDeleteMessage;
    Localized<std::array<std::string, 2>> yesNoSayItAintSoAnnotationButtonText;
};

struct AnnotationTooltips {
    AnnotationTooltips();

    TextPair open;
    TextPair insertPicture;
    TextPair close;
    TextPair hide;
    TextPair show;
    TextPair copy;
    TextPair rotate;
    TextPair select;
    TextPair draw;
    TextPair erase;
    TextPair lines;
    TextPair arrow;
    TextPair segment;
    TextPair numberline;
    TextPair ruler;
    TextPair hop;
    TextPair grid;
    TextPair regularpolygon;
    TextPair dot;
    TextPair squarePoint;
    TextPair shapes;
    TextPair rectangle;
    TextPair square;
    TextPair ellipse;
    TextPair circle;
    TextPair triangle;
    TextPair starburst;
    TextPair textBox;
    TextPair outline;
    TextPair outlineTransparency;
    TextPair outlineThickness;
    TextPair fill;
    TextPair fillTransparency;
    TextPair deleteAnnotation;
    TextPair resize;
    TextPair increaseTextSize;
    TextPair decreaseTextSize;
    TextPair rotateTextBox;
    TextPair increaseInitialValue;
    TextPair decreaseInitialValue;
    TextPair increaseInterval;
    TextPair decreaseInterval;
    TextPair increaseDivisions;
    TextPair decreaseDivisions;
    TextPair increaseSideNumber;
    TextPair decreaseSideNumber;
    TextPair increaseColumns;
    TextPair decreaseColumns;
    TextPair increaseRows;
    TextPair decreaseRows;
    TextPair changeIntervalLength;
    TextPair formatNumberLine;
    TextPair showLabelledNumberLine;
    TextPair showNumberLineOnly;
    TextPair showLabelsOnly;
    TextPair outlineThicknessBR;
    TextPair textColour;
    TextPair labelColour;
    TextPair drawMore;
    TextPair eraseOn;
};

struct AppAreaTooltips {
    AppAreaTooltips();

    TextPair show;
    TextPair hide;
    TextPair fade;
};

struct Information {
    Information();

    TextPair howToVideo;
    Localized<bool> howToVideoAvailable;
    TextPair annotationVideo;
    Localized<bool> annotationVideoAvailable;
    TextPair annotationVideoURL;
    TextPair forHelp;
    TextPair forHelpNoVideo;
    TextPair comingSoon;
    TextPair supportWiki;
    Localized<bool> supportWikiAvailable;
    TextPair feedbackForm;
    TextPair feedbackFormURL;
    Localized<bool> feedbackFormAvailable;
    TextPair velmoraLearningTool;
    TextPair moreAvailable;
    TextPair velmoraLearningTools;
    TextPair availability;
    TextPair copyright;
    TextPair howToVideoURL;
    TextPair supportWikiPage;
};

struct Settings {
    Settings();

    TextPair settings;
    TextPair restoreDefaults;
    TextPair background;
    TextPair restoreDefaultsMsg;
    TextPair scaleAnnotation;
    /// Labels of the counting tools' settings dialog; empty in the kit.
    TextPair outline;
    TextPair gridTransparency;
    TextPair objectTransparency;
    TextPair gridLabels;
};

struct MultiSelect {
    MultiSelect();

    TextPair copy;
    TextPair compactControls;
    TextPair group;
    TextPair ungroup;
    TextPair rotate;
    TextPair dragRotate;
    TextPair reflectUp;
    TextPair reflectDown;
    TextPair reflectLeft;
    TextPair reflectRight;
};

struct Permissions {
    Permissions();

    TextPair file;
    TextPair camera;
    TextPair examples;
};

struct Recycle {
    Recycle();

    TextPair deleteMsg;
    TextPair warning;
};

struct History {
    History();

    TextPair undo;
    TextPair redo;
};

struct Waiting {
    Waiting();

    TextPair working;
};

struct AppLanguage {
    AppLanguage();

    TextPair currentLanguage;
    TextPair labelText;
    TextPair switchLanguageTooltip;
};

} // namespace velmora::texts
