/*
 * Fills the kit's text groups with their English and French words. Each constructor assigns pairs
 * with English first and French second. App_Localization holds groups of these types as members,
 * so the texts are in place before the constructor body of a tool's subclass runs and replaces
 * some. supportLink and rightsNotice add markup to the texts that need it, at the time the group
 * is built and not when a text is shown. Words in braces, such as {name} or {most}, are slots to
 * be filled before display.
 */
#include "apps/appKit/settings/KitTexts.h"

#include "apps/appKit/settings/Hosts.h"
#include "platform/system/Calendar.h"

namespace velmora::texts {

namespace {

// The path has to begin with "/", because the support host comes without a final one:
// "/en/help/files.html" is put straight behind it. Text and path go into the markup unchanged, so
// both must already be valid there; a double quote in the path would end the href early. A text
// that contains such a link has to be shown by something that understands markup.
std::string supportLink(const std::string& text, const std::string& path)
{
    return "<font color=\"#0000FF\"><u><a href=\"" + Hosts::support() + path + "\" target=\"_blank\">" + text +
           "</a></u></font>";
}

// The year is read from the clock at the call, so it stays what it was when the Information group
// was built. Only the sentence about rights depends on the language; the rest is shared by both.
std::string rightsNotice(const std::string& rights)
{
    // The information dialog sets the next section a little into the notice, which therefore ends in a blank line.
    return "<p align=\"center\">© " + Date::now().format("yyyy") + " velmora. " + rights + "\n</p>";
}

} // namespace

ButtonBar::ButtonBar()
{
    reset = {"Reset", "Réinitialiser"};
    information = {"Information", "Informations"};
    settings = {"Settings", "Paramètres"};
    resetWarning = {"The app will be reset to its starting state.", "L'application sera remise à son point de départ."};
}

Dialog::Dialog()
{
    // The French captions mean yes and no, not OK and cancel. A French message shown with these
    // two buttons should therefore read well when answered by "Oui" or "Non", as the question in
    // loseWork does.
    ok = {"OK", "Oui"};
    cancel = {"Cancel", "Non"};
    proceed = {"Proceed", "Procéder"};
    load = {"Load", "Charger"};
    warning = {"Warning", "Alerte"};
    dontShowAgain = {"Don't show this message again", "Ne plus montrer ce message"};
    loading = {"Loading...", "Chargement..."};
    gotit = {"Got it!", "D'accord"};
    confirmOpen = {"Confirm File Open", "Confirmer l’ouverture du fichier"};
    loseWork = {"You will lose any unsaved work.\n\nAre you sure you want to open a file?",
                "Vous allez perdre tout travail non enregistré.\n\nÊtes-vous sûr de vouloir ouvrir un fichier?"};
    // The narrow no-break space before the French question mark keeps the mark on the same line as
    // the last word. An ordinary space would let it wrap alone onto the next line.
    saveBeforeClosing = {"Save changes to the lesson before closing?",
                         "Enregistrer les modifications de la leçon avant de fermer\u202F?"};
    changesWillBeLost = {"If you don't save, your changes will be lost.",
                         "Si vous n'enregistrez pas, vos modifications seront perdues."};
    dontSave = {"Don't Save", "Ne pas enregistrer"};
    // Kept apart from cancel, whose French "Non" would read here as an answer to the question
    // about saving. "Annuler" says plainly that the closing itself is called off.
    cancelClosing = {"Cancel", "Annuler"};
    // The link is spliced into the middle of a sentence, so the words on both sides, the brackets
    // of spaces and the full stop have to fit around it. Both languages lead to the English help
    // page, in line with supportWikiAvailable, which is false for French. The last sentence is a
    // promise that the code showing the message has to keep by remembering that it was shown.
    importWarning = {
        "Importing a file will add the contents of the file to your existing work.\nThis may result in adjustments to "
        "the size and position\nof both existing and imported objects.\nConsider saving your existing work prior to "
        "importing.\n\nSee the Support site for " +
            supportLink("more details", "/en/help/files.html#Import") + ".\n\nThis message will not be shown again.",
        "L'importation d'un fichier ajoutera le contenu du fichier à votre travail existant.\nCela peut entraîner des "
        "ajustements de la taille et de la position\ndes objets existants et importés.\nConsidérer l’enregistrement de "
        "votre travail existant avant l’importation.\n\nVoir le site de support pour " +
            supportLink("plus de détails", "/en/help/files.html#Import") + ".\n\nCe message ne sera plus affiché."};
    // The line breaks are set by hand and fall at different places in the two languages, since the
    // French is longer. A reworded text needs its breaks placed anew.
    windowSizeWarning = {"This app is designed for a larger window.\nTo avoid display and interaction "
                         "issues,\nincrease the window size.",
                         "Cette application est conçue pour une plus\ngrande fenêtre. Pour éviter les "
                         "problèmes\nd'affichage et d'interaction,  augmenter\nla taille de la fenêtre."};
    // This title and the next belong to the two states of one question: the window is still too
    // small, or it has reached a sufficient size.
    loadWindowSizeTitle = {"Window Size Too Small", "La taille de la fenêtre est trop petite"};
    loadWindowSizeTitleOK = {"Window Size OK", "La taille de la fenêtre est satisfaisante"};
    loadWindowSizeTitleMobile = {"Device Orientation", "Orientation de l'appareil"};
    loadWindowSizeTitleMobileWrongDevice = {"File Saved On a Different Device",
                                            "Le fichier a été enregistré sur un autre appareil."};
    loadDeviceTooSmall = {"Your device is too small to load the file as saved",
                          "Votre appareil est trop petit pour charger le fichier tel qu'il a été enregistré"};
    appearAsIntended = {"Some objects may not appear as intended.",
                        "Certains objets peuvent ne pas apparaître comme prévu."};
    loadWindowSizePart1Mobile = {"Proceeding with the load may result in objects being moved to fit.",
                                 "En procédant avec la charge, il y a la possibilité d’un déplacement des objets pour "
                                 "s’assurer la compatibilité."};
    // Ends in a blank line so that one of the "Click Load" texts can follow directly. Joined with
    // loadWindowSizeDesktopPart3 it reads "Resize the window until the arrows turn green.", an
    // empty line, then "Click Load to proceed."
    loadWindowSizeDesktopPart1 = {"Resize the window until the arrows turn green.\n\n",
                                  "Redimensionner la fenêtre jusqu'à ce que les flèches deviennent vertes.\n\n"};
    // Names the button by its caption, so "Load" and "Charger" here and in the next two texts have
    // to stay the same as in load above.
    loadWindowSizeDesktopPart2 = {
        "Click Load to proceed anyways.\nSome objects may not appear as intended.",
        "Cliquez sur Charger pour continuer de toute façon.\nCertains objets peuvent ne pas apparaître comme prévu."};
    // Differs from the text before it in what it announces: objects are scaled to fit, where the
    // other only warns that some may look different.
    loadWindowSizeScrivetScaled = {
        "Click Load to proceed anyways.\nObjects will be scaled to fit.",
        "Cliquez sur Charger pour continuer de toute façon.\nLes objets seront mis à l'échelle pour s'adapter."};
    loadWindowSizeDesktopPart3 = {"Click Load to proceed.", "Cliquer sur Charger pour continuer."};
    // A bare instruction, while the next text presents the same turn of the device as a
    // recommendation.
    loadWindowSizeMobilePart1 = {"Rotate device.", "Faire pivoter l’appareil."};
    loadWindowSizeMobilePart2 = {"Rotate device for best results.",
                                 "Faire pivoter l’appareil pour de meilleurs résultats."};
    loadWindowSizePart1 = {
        "Adjust the window size and proceed with the load.\n\nProceeding with the load without adjusting the window "
        "may result in objects being moved to fit.\n\n",
        "Régler la taille de la fenêtre et procéder à la charge.\n\nProcéder à la charge sans réglage de la fenêtre "
        "peut entraîner un déplacement des objets pour s’assurer la compatibilité.\n\n"};
    // The breaks in this part and the next leave room for the sizes: this one ends in a new line
    // for the file's dimensions, and loadWindowSizePart3 opens with a blank line after them and
    // ends in a new line for those of the window.
    loadWindowSizePart2 = {"The file you are loading suggests window dimensions:\n",
                           "Le fichier que vous chargez suggère les dimensions de la fenêtre\u00A0:\n"};
    loadWindowSizePart3 = {"\n\nThe current window has dimensions:\n",
                           "\n\nLa fenêtre actuelle a des dimensions\u00A0:\n"};
    // The spaces behind the colon are part of the label and differ between the width and height
    // lines. Trimming them would move a number that is appended directly.
    loadWindowSizeWidth = {"width:  ", "largeur\u00A0:  "};
    loadWindowSizeHeight = {"height:", "hauteur\u00A0: "};
    loadWindowSizeCancel = {"Cancel", " Annuler"};
    // Refers to the button by its caption, here "Proceed" and "Procéder", so it has to follow any
    // change to proceed above.
    loadWindowSizePart1Adjusted = {
        "The window size is now adjusted; Click Proceed to load the file.\n\n",
        "La taille de la fenêtre est maintenant réglée; cliquer sur Procéder pour charger le fichier.\n\n"};
}

File::File()
{
    fileOperations = {"File Operations", "L'opération du fichier"};
    file = {"File", "Fichier"};
    open = {"Open", "Ouvrir"};
    save = {"Save", "Enregistrer"};
    filename = {"File name:", "Nom de fichier\u00A0:"};
    name = {"Name:", "Nom\u00A0:"};
    openFile = {"Open File", "Ouvrir un fichier"};
    importFile = {"Import File", "Importer un fichier"};
    saveFile = {"Save File", "Enregistrer le fichier"};
    openFailed = {"File Operation Failed.", "L'opération du fichier a échoué."};
    // This text and the next three each end in a link to the same help page, so they need a
    // display that understands markup. The full stop stands outside the link and is added after
    // it.
    ioError = {"IO Error. (File not found?)\n\n" + supportLink("More details", "/en/help/files.html") + ".",
               "Erreur d'accès. (Fichier introuvable?)\n\n" + supportLink("Plus de détails", "/en/help/files.html") +
                   "."};
    securityError = {"Security Error.\n\n" + supportLink("More details", "/en/help/files.html") + ".",
                     "Erreur de sécurité.\n\n" + supportLink("Plus de détails", "/en/help/files.html") + "."};
    // Says that the file is not XML at all, whereas XMLFormat below is for XML whose format is
    // wrong.
    XMLerror = {"Not an XML File.\n\n" + supportLink("More details", "/en/help/files.html") + ".",
                "Pas un fichier XML.\n\n" + supportLink("Plus de détails", "/en/help/files.html") + "."};
    XMLFormat = {"XML Format is incorrect.\n\n" + supportLink("More details", "/en/help/files.html") + ".",
                 "Erreur en format XML.\n\n" + supportLink("Plus de détails", "/en/help/files.html") + "."};
    annotationEmpty = {"No annotation found.", "Aucune annotation trouvée."};
    saveRefused = {"The lesson could not be saved.", "La leçon n'a pas pu être enregistrée."};
    folderRefused = {"The folder could not be made.", "Le dossier n'a pas pu être créé."};
    // The slot has to be spelled alike in both languages, though it may stand elsewhere in the
    // sentence. With the name "a.xml" the English reads: No file named “a.xml” was found. The
    // no-break spaces inside the French quotation marks keep those marks attached to the name.
    causeNotFound = {"No file named “{name}” was found.", "Aucun fichier nommé «\u00A0{name}\u00A0» n'a été trouvé."};
    // Has no slot, for a case where there is no name to show; the sentence above would otherwise
    // display empty quotation marks.
    causeNotFoundUnnamed = {"The file was not found.", "Le fichier est introuvable."};
    // {most} and {mebibytes} give the same limit in two units: a limit of 1048576 bytes is 1 MiB,
    // since a mebibyte is 1024 times 1024 bytes. {count} is in bytes, to be compared with {most}.
    causeTooLarge = {"The document has {count} bytes, more than the {most} ({mebibytes}\u202FMiB) that can be read.",
                     "Le document a {count} octets, plus que les {most} ({mebibytes}\u202FMio) qui peuvent être lus."};
    // Leaves out the size of the document, so it also fits when only the fact that the limit was
    // passed is known.
    causeTooLargeUncounted = {"The document is larger than {mebibytes}\u202FMiB, the most that can be read.",
                              "Le document dépasse {mebibytes}\u202FMio, le maximum qui peut être lu."};
    // This and the next four texts concern the memory that opening would take, not the size of the
    // file. They differ in what they blame and so in the advice: objects, drawings and pictures
    // can be removed, while for steps the only way offered is a new lesson. The last one blames
    // nothing in particular and offers no advice.
    causeTooCostlyElements = {
        "This lesson has too many objects: opening it would take more than the {mebibytes}\u202FMiB "
        "of memory allowed. Remove some objects, or carry on in a new lesson.",
        "Cette leçon a trop d'objets\u00A0: l'ouvrir prendrait plus que les {mebibytes}\u202FMio de "
        "mémoire permis. Retirez des objets ou poursuivez dans une nouvelle leçon."};
    causeTooCostlySteps = {
        "This lesson has too many steps: opening it would take more than the {mebibytes}\u202FMiB of "
        "memory allowed. Carry on in a new lesson.",
        "Cette leçon a trop d'étapes\u00A0: l'ouvrir prendrait plus que les {mebibytes}\u202FMio de "
        "mémoire permis. Poursuivez dans une nouvelle leçon."};
    causeTooCostlyDrawings = {
        "This lesson has too many drawings: opening it would take more than the {mebibytes}\u202FMiB "
        "of memory allowed. Remove some drawings, or carry on in a new lesson.",
        "Cette leçon a trop de dessins\u00A0: l'ouvrir prendrait plus que les {mebibytes}\u202FMio de "
        "mémoire permis. Retirez des dessins ou poursuivez dans une nouvelle leçon."};
    causeTooCostlyPictures = {
        "This lesson has too many pictures: opening it would take more than the {mebibytes}\u202FMiB "
        "of memory allowed. Remove some pictures, or carry on in a new lesson.",
        "Cette leçon a trop d'images\u00A0: l'ouvrir prendrait plus que les {mebibytes}\u202FMio de "
        "mémoire permis. Retirez des images ou poursuivez dans une nouvelle leçon."};
    causeTooCostlyDocument = {
        "This document is too big: opening it would take more than the {mebibytes}\u202FMiB of memory "
        "allowed.",
        "Ce document est trop grand\u00A0: l'ouvrir prendrait plus que les {mebibytes}\u202FMio de "
        "mémoire permis."};
    // Gives only the limit and not the actual depth, so it can be used as soon as the limit is
    // passed, without measuring the rest.
    causeTooDeep = {"This document is nested more than {most} levels deep, the most allowed.",
                    "Ce document est imbriqué sur plus de {most} niveaux, le maximum permis."};
    // {things} takes a lower-case plural noun in the language of the sentence, such as those in
    // Counted. With 12 for {count}, "drawings" for {things} and 10 for {most}, it reads: This
    // lesson has 12 drawings; a document holds at most 10.
    causeTooManyInLesson = {"This lesson has {count} {things}; a document holds at most {most}.",
                            "Cette leçon a {count} {things}\u202F; un document en contient au plus {most}."};
    // Counts what a single step changes, so a lesson whose total is within its limit can still be
    // refused for one large step.
    causeTooManyInStep = {
        "One step of this lesson changes {count} {things}; a step changes at most {most}.",
        "Une étape de cette leçon change {count} {things}\u202F; une étape en change au plus {most}."};
    causeTooManyInDrawing = {
        "One drawing of this lesson has {count} {things}; a drawing holds at most {most}.",
        "Un dessin de cette leçon a {count} {things}\u202F; un dessin en contient au plus {most}."};
    // The noun is written out here, so this text has {count} and {most} but no {things}.
    causeTooManyEntries = {"This document has a list of {count} entries; at most {most} are allowed.",
                           "Ce document a une liste de {count} entrées\u202F; au plus {most} sont permises."};
    causeNoRoom = {"There is no room left on the disk for this document.",
                   "Il ne reste plus de place sur le disque pour ce document."};
    // Here {name} is the folder, not the file that was to be saved in it.
    causeNotWritable = {"The folder “{name}” cannot be written to.",
                        "Il est impossible d'écrire dans le dossier «\u00A0{name}\u00A0»."};
    // Here {name} holds an element's ID and not a file name. The history refers to elements by ID,
    // so two elements with the same one leave it unclear which of them a step applies to.
    causeSharedID = {"Two elements of the document have the ID {name}, and its history cannot tell which one it means.",
                     "Deux éléments du document ont l'identifiant {name}, et son historique ne permet pas de savoir "
                     "lequel il désigne."};
    causeNoName = {"The file has no name: type one in the name field.",
                   "Le fichier n'a pas de nom\u00A0: tapez-en un dans le champ du nom."};
    // Spells out the naming rule for the user: "../a" breaks it by holding "..", and "/a" by its
    // first character. If the check on names changes, both languages have to change with it.
    causeUnusableName = {"A file cannot be named “{name}”: a name may not hold “..” or “^”, nor begin with a slash.",
                         "Un fichier ne peut pas s'appeler «\u00A0{name}\u00A0»\u00A0: un nom ne peut contenir ni "
                         "«\u00A0..\u00A0» ni «\u00A0^\u00A0», ni commencer par une barre oblique."};
    // The limit is stated in characters, so {count} and {most} must both be counted that way; a
    // count in bytes would come out higher for names with accents.
    causeNameTooLong = {"The name has {count} characters; a file name has at most {most}.",
                        "Le nom compte {count} caractères\u202F; un nom de fichier en compte au plus {most}."};
    causeNoSuchFolder = {"There is no folder named “{name}”.", "Il n'y a aucun dossier nommé «\u00A0{name}\u00A0»."};
    causeIsFolder = {"“{name}” is a folder: type the name of a file.",
                     "«\u00A0{name}\u00A0» est un dossier\u00A0: tapez le nom d'un fichier."};
    // States a refusal and offers no choice, unlike fileExistsWarning below, which asks whether
    // the existing file should be replaced.
    causeNameTaken = {"A file here is already named “{name}”.",
                      "Un fichier de ce dossier s'appelle déjà «\u00A0{name}\u00A0»."};
    folderEmpty = {"This folder is empty.", "Ce dossier est vide."};
    // Ends in a space because the name of a tool is to follow, as in "Try opening with Pavito".
    tryOpeningWith = {"Try opening with ", "Essayer d'ouvrir avec "};
    // In the tooltips the shortcut stands on a line of its own and the key names are translated
    // too: SPACE becomes ESPACE and SHIFT becomes MAJ. These are only words, so a shortcut that is
    // bound to another key has to be changed here in both languages as well.
    openFileToolTip = {"Open File\n(SPACE+O)", "Ouvrir un fichier\n(ESPACE+O)"};
    openFileWWWToolTip = {"Open File from Web\n(SPACE+SHIFT+O)", "Ouvrir un fichier à partir du web\n(ESPACE+MAJ+O)"};
    importFileToolTip = {"Import File\n(SPACE+I)", "Importer un fichier\n(ESPACE+I)"};
    importFileWWWToolTip = {"Import File from Web\n(SPACE+SHIFT+I)",
                            "Importer un fichier à partir du web\n(ESPACE+MAJ+I)"};
    saveFileToolTip = {"Save File\n(SPACE+S)", "Enregistrer le fichier\n(ESPACE+S)"};
    openFileWWW = {"Open File from Web", "Ouvrir un fichier à partir du web"};
    importFileWWW = {"Import File from Web", "Importer un fichier à partir du web"};
    newFolder = {"New Folder", "Nouveau dossier"};
    fileExistsWarning = {"File already exists.\nDo you want to replace it?",
                         "Le fichier existe déjà,\nsouhaitez-vous le remplacer?"};
    // Concerns the undo side. The oldest steps are merged into the first one, so their effect is
    // kept and only the possibility of stepping back through them is lost.
    historyShortened = {
        "This lesson is too long to save with all its steps: its oldest steps are folded into its first "
        "one, so undo goes back no further than that.",
        "Cette leçon est trop longue pour être enregistrée avec toutes ses étapes\u00A0: les plus anciennes "
        "sont réunies dans la première, et l'annulation ne remonte pas plus loin."};
    // Concerns the redo side. These steps are not merged but left out, so unlike the oldest steps
    // they cannot be reached from the saved lesson.
    historyShortenedAhead = {
        "This lesson is too long to save with all its steps: the last of the steps that redo would bring back are "
        "left out, so redo goes no further than the steps kept.",
        "Cette leçon est trop longue pour être enregistrée avec toutes ses étapes\u00A0: les dernières des étapes que "
        "le "
        "rétablissement ramènerait sont laissées de côté, et le rétablissement ne va pas plus loin que les étapes "
        "gardées."};
    // For a lesson shortened at both ends. It repeats the wording of the two texts above, so a
    // change to either belongs here too.
    historyShortenedBothWays = {
        "This lesson is too long to save with all its steps: its oldest steps are folded into its first one and the "
        "last of the steps that redo would bring back are left out, so undo and redo go no further than the steps "
        "kept.",
        "Cette leçon est trop longue pour être enregistrée avec toutes ses étapes\u00A0: les plus anciennes sont "
        "réunies "
        "dans la première et les dernières des étapes que le rétablissement ramènerait sont laissées de côté, et "
        "l'annulation et le rétablissement ne vont pas plus loin que les étapes gardées."};
}

// Nouns to be set into longer sentences, hence in lower case and in the plural. A sentence that
// uses them should not be given a count of one, as there is no singular form.
Counted::Counted()
{
    // The user reads "objects" where the code says elements, the same word that
    // causeTooCostlyElements uses.
    elements = {"objects", "objets"};
    steps = {"steps", "étapes"};
    drawings = {"drawings", "dessins"};
    pictures = {"pictures", "images"};
    pictureSteps = {"picture steps", "étapes d'images"};
    segments = {"segments", "segments"};
}

Image::Image()
{
    // Lists the accepted file types in words, so it has to be kept in step with what the import
    // really takes.
    importFailed = {"Image import failed.\n\nCheck that the file type is\n.jpg, .gif or .png\nand is not corrupted.",
                    "Importation d'images a échoué.\n\nVérifiez que le type de fichier est\n.jpg, .gif ou .png\net "
                    "n'est pas corrompu."};
}

AnnotationPanel::AnnotationPanel()
{
    defaultTextMessage = {"Your Text Here", "Votre Texte Ici"};
    areYouSureDeleteMessage = {"Are you sure you want to delete all annotation?",
                               "Voulez-vous supprimer toute l'annotation?"};
    // The outer pair is the language and the inner one the two buttons, with the consent first:
    // the French half holds "Oui" and then "Non". The order matters, since a button is known only
    // by its position, and exchanging the captions would turn the answer to the question about
    // deleting around.
    yesNoSayItAintSoAnnotationButtonText = {{"Yes", "No"}, {"Oui", "Non"}};
}

AnnotationTooltips::AnnotationTooltips()
{
    // open and close are about the annotation as a whole, while hide and show below are about its
    // tools; the four are not interchangeable.
    open = {"Open Annotation", "Ouvrir Annotation"};
    insertPicture = {"Insert Picture", "Insérer une image"};
    close = {"Close Annotation", "Fermer Annotation"};
    hide = {"Hide Annotation Tools", "Cacher les outils d'annotation"};
    show = {"Show Annotation Tools", "Montrer les outils d'annotation"};
    // Copy and rotate have the same words and shortcuts as their counterparts in MultiSelect, so a
    // change of key affects both groups.
    copy = {"Copy\n(SPACE+C)", "Copier\n(ESPACE+C)"};
    rotate = {"Rotate\n(SPACE+R)", "Pivoter\n(ESPACE+R)"};
    select = {"Select", "Sélectionner"};
    draw = {"Draw", "Dessiner"};
    erase = {"Erase", "Effacer"};
    lines = {"Lines", "Lignes"};
    arrow = {"Arrow", "Flèche"};
    segment = {"Line Segment", "Segment de droite"};
    numberline = {"Number Line", "Ligne numérique"};
    ruler = {"Ruler", "Règle"};
    hop = {"Hop", "Bond"};
    grid = {"Grid", "Quadrillage"};
    regularpolygon = {"Regular Polygon", "Polygone régulier"};
    dot = {"Dot", "Point"};
    squarePoint = {"Square Point", "Point carré"};
    shapes = {"Shapes", "Formes"};
    rectangle = {"Rectangle", "Rectangle"};
    square = {"Square", "Carré"};
    ellipse = {"Ellipse", "Ellipse"};
    circle = {"Circle", "Cercle"};
    triangle = {"Triangle", "Triangle"};
    starburst = {"Starburst", "Étoile"};
    textBox = {"Text Box", "Zone de texte"};
    outline = {"Outline Colour", "Couleur du contour"};
    outlineTransparency = {"Outline Transparency", "Transparence du contour"};
    outlineThickness = {"Outline Thickness", "Épaisseur du contour"};
    fill = {"Fill Colour", "Couleur de remplissage"};
    fillTransparency = {"Fill Transparency", "Transparence du remplissage"};
    deleteAnnotation = {"Delete Annotation", "Supprimer l'annotation"};
    resize = {"Resize", "Redimensionner"};
    // Tooltips for opposite buttons come in twos from here on. Sizes and values are increased or
    // decreased, while things that are counted, such as sides or rows, become more or fewer.
    increaseTextSize = {"Increase Text Size", "Agrandir le texte"};
    decreaseTextSize = {"Decrease Text Size", "Réduire le texte"};
    rotateTextBox = {"Rotate Text Box", "Pivoter la zone de texte"};
    increaseInitialValue = {"Increase Starting Value", "Augmenter la valeur de départ"};
    decreaseInitialValue = {"Decrease Starting Value", "Diminuer la valeur de départ"};
    increaseInterval = {"Increase Interval", "Augmenter l'intervalle"};
    decreaseInterval = {"Decrease Interval", "Diminuer l'intervalle"};
    increaseDivisions = {"More Divisions", "Plus de divisions"};
    decreaseDivisions = {"Fewer Divisions", "Moins de divisions"};
    increaseSideNumber = {"More Sides", "Plus de côtés"};
    decreaseSideNumber = {"Fewer Sides", "Moins de côtés"};
    increaseColumns = {"More Columns", "Plus de colonnes"};
    decreaseColumns = {"Fewer Columns", "Moins de colonnes"};
    increaseRows = {"More Rows", "Plus de rangées"};
    decreaseRows = {"Fewer Rows", "Moins de rangées"};
    changeIntervalLength = {"Change Interval Length", "Modifier la longueur de l'intervalle"};
    formatNumberLine = {"Format Number Line", "Mettre en forme la ligne numérique"};
    // The three choices for a number line: line with labels, line alone, labels alone. There is
    // none for hiding both.
    showLabelledNumberLine = {"Show Line and Labels", "Montrer la ligne et les étiquettes"};
    showNumberLineOnly = {"Show Line Only", "Montrer seulement la ligne"};
    showLabelsOnly = {"Show Labels Only", "Montrer seulement les étiquettes"};
    // The same words as outlineThickness with a line break inside, for a place where they have to
    // stand on two lines. The two need to be changed together.
    outlineThicknessBR = {"Outline\nThickness", "Épaisseur\ndu contour"};
    textColour = {"Text Colour", "Couleur du texte"};
    labelColour = {"Label Colour", "Couleur des étiquettes"};
    drawMore = {"Draw More On Selection", "Ajouter à votre dessin"};
    eraseOn = {"Erase On Selection", "Effacer dans votre dessin"};
}

AppAreaTooltips::AppAreaTooltips()
{
    show = {"Show", "Montrer"};
    hide = {"Hide", "Cacher"};
    fade = {"Fade", "Faire disparaître"};
}

Information::Information()
{
    howToVideo = {"How To Video", "Vidéo de savoir-faire"};
    // The flags are pairs like the texts and are read with the same language index. Here the video
    // is marked as available in English and not in French.
    howToVideoAvailable = {true, false};
    annotationVideo = {"Annotation Video", "Vidéo d'annotation"};
    annotationVideoAvailable = {false, false};
    annotationVideoURL = {"", ""};
    // Stops without a full stop because the name of the support page is meant to follow: "visit
    // the" and then "Support Page". forHelpNoVideo below is the same sentence without the mention
    // of video formats.
    forHelp = {"For additional help and other video formats visit the",
               "Pour de l'aide supplémentaire et autres formats de vidéo veuillez visiter"};
    forHelpNoVideo = {"For additional help visit the", "Pour de l'aide supplémentaire veuillez visiter"};
    comingSoon = {"(Coming Soon)", "(Sera bientôt disponible)"};
    supportWiki = {"Support Page", "Page de support"};
    supportWikiAvailable = {true, false};
    feedbackForm = {"Feedback Form", "Formulaire de rétroaction"};
    // Only the last part of an address, to be put behind the feedback folder with a "/" between,
    // as the hosts come without one. The French name is written without its accent, so it can
    // stand in an address as it is.
    feedbackFormURL = {"feedback", "retroaction"};
    feedbackFormAvailable = {true, true};
    velmoraLearningTool = {
        "This learning tool is made for desktop computers, touch screens and interactive whiteboards.",
        "Cet outil d'apprentissage est conçu pour les ordinateurs, les écrans tactiles et les tableaux interactifs."};
    moreAvailable = {"More learning tools are available on our home page.",
                     "D'autres outils d'apprentissage sont offerts sur notre page d'accueil."};
    velmoraLearningTools = {"velmora Learning Tools", "Outils d'apprentissage de velmora"};
    // The asterisk is part of the text and marks it as a footnote, so the entry it explains needs
    // an asterisk of its own.
    availability = {"* currently only available in English", "* Disponible en anglais seulement."};
    // The notice is built once for each language, and both take their year from the clock at this
    // moment.
    copyright = {rightsNotice("All rights reserved."), rightsNotice("Tous droits réservés.")};
    howToVideoURL = {"", ""};
    // The file name is the same in both languages; it is the folder, "/en/help/" or "/fr/help/",
    // that tells the pages apart.
    supportWikiPage = {"index.html", "index.html"};
}

Settings::Settings()
{
    settings = {"Settings", "Paramètres"};
    restoreDefaults = {"Restore Defaults", "Restaurer par défaut"};
    background = {"Background Colour:", "Couleur de l’arrière-plan\u00A0:"};
    // A question to be answered by yes or no, which suits the French captions of Dialog's ok and
    // cancel.
    restoreDefaultsMsg = {"Return all tool settings to their original values?",
                          "Restaurer tous les outils de paramètres à leurs valeurs originales?"};
    // The English label ends in a space that separates it from what stands beside it, while the
    // longer French label is broken over two lines.
    scaleAnnotation = {"Auto Size Annotation: ", "Ajuster automatiquement la taille\nde l'annotation\u00A0:"};
}

MultiSelect::MultiSelect()
{
    copy = {"Copy\n(SPACE+C)", "Copier\n(ESPACE+C)"};
    compactControls = {"Compact Controls\n(c)", "Mode Compact\n(c)"};
    group = {"Group", "Grouper"};
    ungroup = {"Ungroup", "Dégrouper"};
    // Both rotation texts name the same shortcut; they differ in whether the user is told to drag.
    rotate = {"Rotate\n(SPACE+R)", "Pivoter\n(ESPACE+R)"};
    dragRotate = {"Drag to Rotate\n(SPACE+R)", "Glisser pour pivoter\n(ESPACE+R)"};
    // Upper and lower case are different keys in these four texts: H reflects up and h down, V to
    // the left and v to the right. Changing the case of a letter would send the user in the
    // opposite direction.
    reflectUp = {"Copy/Reflect Up\n(H)", "Copier et effectuer une\nréflexion en haut (H)"};
    reflectDown = {"Copy/Reflect Down\n(h)", "Copier et effectuer une\nréflexion en bas (h)"};
    reflectLeft = {"Copy/Reflect Left\n(V)", "Copier et effectuer une\nréflexion à la gauche (V)"};
    reflectRight = {"Copy/Reflect Right\n(v)", "Copier et effectuer une\nréflexion à la droite (v)"};
}

Permissions::Permissions()
{
    // The link stands in brackets at the end, so the sentence before it is complete without it.
    // The three texts of this group share that form and the same help page, and differ in which
    // operation the device has prevented.
    file = {"A setting on your device has prevented you from opening or saving a file. This setting must be changed in "
            "order to perform this operation (" +
                supportLink("more details", "/en/help/permissions.html") + ").",
            "Un paramètre de votre appareil vous a empêché d'ouvrir ou d'enregistrer un fichier. Ce paramètre doit "
            "être modifié afin d'effectuer cette opération (" +
                supportLink("plus de détails", "/en/help/permissions.html") + ")."};
    camera = {"A setting on your device has prevented you from accessing photos. This setting must be changed in order "
              "to perform this operation (" +
                  supportLink("more details", "/en/help/permissions.html") + ").",
              "Un paramètre de votre appareil vous a empêché d'accéder aux photos. Ce paramètre doit être modifié afin "
              "d'effectuer cette opération (" +
                  supportLink("plus de détails", "/en/help/permissions.html") + ")."};
    // Unlike the two above, this is about copying the example files and not about something the
    // user has just asked to open, save or pick.
    examples = {"A setting on your device has prevented example files from being copied to the documents directory. "
                "This setting must be changed in order to perform this operation (" +
                    supportLink("more details", "/en/help/permissions.html") + ").",
                "Un paramètre de votre appareil a empêché que les fichiers d'exemple ne soient copiés dans le dossier "
                "des documents. Ce paramètre doit être modifié afin d'effectuer cette opération (" +
                    supportLink("plus de détails", "/en/help/permissions.html") + ")."};
}

Recycle::Recycle()
{
    // The member cannot simply be called delete, which is a reserved word in C++.
    deleteMsg = {"Delete\n(SPACE+X)", "Supprimer\n(ESPACE+X)"};
    // Covers the whole workspace and not just a selection, and ends in a question, so it needs
    // buttons for both answers.
    warning = {"All the objects in the workspace will be deleted.\n\nDo you wish to continue?",
               "Tous les objets dans l'espace de travail seront supprimés.\n\n Voulez-vous continuer?"};
}

History::History()
{
    // The French "Annuler" is also the caption of Dialog's cancelClosing; here it means taking
    // back a step.
    undo = {"Undo\n(SPACE+Z)", "Annuler\n(ESPACE+Z)"};
    redo = {"Redo\n(SPACE+Y)", "Rétablir\n(ESPACE+Y)"};
}

Waiting::Waiting()
{
    working = {"Working...", "Chargement..."};
}

AppLanguage::AppLanguage()
{
    // Each language is named in its own words, so the entry for the current index names the
    // language now in use.
    currentLanguage = {"English", "Français"};
    labelText = {"en", "fr"};
    // The halves are crossed on purpose: the English half is in French and the French half in
    // English. The tooltip names the language that the button leads to, so a reader who knows only
    // that one can understand it. Putting them in the usual order would offer a switch to the
    // language already shown.
    switchLanguageTooltip = {"Changer à français", "Switch to English"};
}

} // namespace velmora::texts
