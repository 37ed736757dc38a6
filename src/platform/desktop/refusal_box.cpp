#include "platform/desktop/refusal_box.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <ranges>

#include <SDL.h>
#include <langinfo.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "config/languages.h"
#include "platform/desktop/desktop_facts.h"

namespace platform {

using engine::RefusalKind;

namespace {

// A refusal can come before the configuration tables, and without the assets, so its sentences are
// here: what is wrong, and on a line of its own, what to do. They address the player as the game's
// own texts do in each language.
struct Sentences {
  std::string_view language;
  std::string_view folderUnwritable, folderInUse, fileUnreadable, pathTooLong;
};

constexpr Sentences SENTENCES[] = {
    {"en",
     "Your progress can’t be saved in the data folder.\nMake sure that you may write to it, then "
     "start the game again.",
     "The game is already open with this data folder.\nSwitch to that window, or close it before "
     "you start the game again.",
     "A file in the data folder can’t be read.\nMake sure that you may read it, then start the "
     "game again.",
     "The path of the data folder is too long.\nChoose a folder with a shorter path, then start "
     "the game again."},
    {"de",
     "Dein Fortschritt kann nicht im Datenordner gespeichert werden.\nSorge dafür, dass du dort "
     "schreiben darfst, und starte das Spiel dann neu.",
     "Das Spiel ist mit diesem Datenordner schon geöffnet.\nWechsle zu diesem Fenster oder "
     "schließe es, bevor du das Spiel neu startest.",
     "Eine Datei im Datenordner kann nicht gelesen werden.\nSorge dafür, dass du sie lesen darfst, "
     "und starte das Spiel dann neu.",
     "Der Pfad des Datenordners ist zu lang.\nWähle einen Ordner mit kürzerem Pfad und starte das "
     "Spiel dann neu."},
    {"fr",
     "Impossible d’enregistrer ta progression dans le dossier de données.\nVérifie que tu peux y "
     "écrire, puis relance le jeu.",
     "Le jeu est déjà ouvert avec ce dossier de données.\nVa dans l’autre fenêtre ou ferme-la "
     "avant de relancer le jeu.",
     "Impossible de lire un fichier du dossier de données.\nVérifie que tu peux le lire, puis "
     "relance le jeu.",
     "Le chemin du dossier de données est trop long.\nChoisis un dossier au chemin plus court, "
     "puis relance le jeu."},
    {"es",
     "No se puede guardar tu progreso en la carpeta de datos.\nComprueba que puedes escribir en "
     "ella y vuelve a abrir el juego.",
     "El juego ya está abierto con esta carpeta de datos.\nVe a esa ventana o ciérrala antes de "
     "volver a abrir el juego.",
     "No se puede leer un archivo de la carpeta de datos.\nComprueba que puedes leerlo y vuelve a "
     "abrir el juego.",
     "La ruta de la carpeta de datos es demasiado larga.\nElige una carpeta con una ruta más corta "
     "y vuelve a abrir el juego."},
    {"pt",
     "Não foi possível salvar seu progresso na pasta de dados.\nVerifique se você pode gravar nela "
     "e abra o jogo de novo.",
     "O jogo já está aberto com esta pasta de dados.\nVá para essa janela ou feche-a antes de "
     "abrir o jogo de novo.",
     "Não foi possível ler um arquivo da pasta de dados.\nVerifique se você pode lê-lo e abra o "
     "jogo de novo.",
     "O caminho da pasta de dados é longo demais.\nEscolha uma pasta com um caminho mais curto e "
     "abra o jogo de novo."},
    {"it",
     "Non è possibile salvare i progressi nella cartella dei dati.\nVerifica di poterci scrivere, "
     "poi riavvia il gioco.",
     "Il gioco è già aperto con questa cartella dei dati.\nPassa a quella finestra o chiudila "
     "prima di riavviare il gioco.",
     "Non è possibile leggere un file della cartella dei dati.\nVerifica di poterlo leggere, poi "
     "riavvia il gioco.",
     "Il percorso della cartella dei dati è troppo lungo.\nScegli una cartella con un percorso più "
     "breve, poi riavvia il gioco."},
    {"ja",
     "データフォルダーに進行状況を保存できません。\nフォルダーに書き込めるか確認してから、ゲームを"
     "もう一度起動してください。",
     "このデータフォルダーを使うゲームがすでに開いています。\nそのウィンドウに切り替えるか、閉じて"
     "からもう一度起動してください。",
     "データフォルダーのファイルを読み込めません。\nファイルを読めるか確認してから、ゲームをもう一"
     "度起動してください。",
     "データフォルダーのパスが長すぎます。\nもっと短いパスのフォルダーを選んでから、ゲームをもう一"
     "度起動してください。"},
    {"ko",
     "데이터 폴더에 진행 상황을 저장할 수 없어요.\n폴더에 쓸 수 있는지 확인한 다음 게임을 다시 "
     "시작해 주세요.",
     "이 데이터 폴더를 쓰는 게임이 이미 실행 중이에요.\n그 창으로 가거나 창을 닫은 다음 게임을 "
     "다시 시작해 주세요.",
     "데이터 폴더의 파일을 읽을 수 없어요.\n파일을 읽을 수 있는지 확인한 다음 게임을 다시 시작해 "
     "주세요.",
     "데이터 폴더의 경로가 너무 길어요.\n경로가 더 짧은 폴더를 고른 다음 게임을 다시 시작해 "
     "주세요."},
};
// One for each of the game's languages, in their order, English first.
static_assert(std::ranges::equal(SENTENCES | std::views::transform(&Sentences::language),
                                 Vostrel::Scripts::LANGUAGES |
                                     std::views::transform(&Vostrel::Scripts::Language::code)));

std::string_view SentenceOf(RefusalKind kind, std::string_view language) {
  const auto* found = std::ranges::find(SENTENCES, language, &Sentences::language);
  const Sentences& sentences = found == std::end(SENTENCES) ? SENTENCES[0] : *found;
  switch (kind) {
    case RefusalKind::Other: return {};
    case RefusalKind::FolderUnwritable: return sentences.folderUnwritable;
    case RefusalKind::FolderInUse: return sentences.folderInUse;
    case RefusalKind::FileUnreadable: return sentences.fileUnreadable;
    case RefusalKind::PathTooLong: return sentences.pathTooLong;
  }
  return {};
}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

// A box that cannot be shown leaves the line on the standard error stream, and nothing more.
void Show(const RefusalMessage& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, message.title.c_str(), message.text.c_str(),
                           nullptr);
}

// SDL takes the locale of the environment for the box, and keeps the one in use when that one is
// not installed. The texts are in UTF-8, which a locale such as C or POSIX cannot draw: the box's
// lines would end at the first letter beyond ASCII. So such a locale gives way to C.UTF-8 here.
void UseUtf8Locale() {
  const bool isUtf8 = setlocale(LC_ALL, "") && std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  if (!isUtf8) setenv("LC_ALL", "C.UTF-8", true);
  setlocale(LC_ALL, "C.UTF-8");
}

// SDL shows its box from a process of its own, which would stay on screen after this one ended on
// a signal. So the box is shown from a child in a process group of its own, which ends the whole
// group, box and all, once this process has ended, however it ended.
[[noreturn]] void ShowAsChild(pid_t parent, const RefusalMessage& message) {
  UseUtf8Locale();
  // Without a group of its own, ending the group would end others too.
  if (setpgid(0, 0) == 0) {
    struct sigaction action = {};
    action.sa_handler = [](int) { kill(0, SIGKILL); };
    sigaction(SIGTERM, &action, nullptr);
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) kill(0, SIGKILL);
  }
  Show(message);
  _exit(EXIT_SUCCESS);
}

}  // namespace

RefusalMessage TellRefusal(const engine::Refusal& refusal, std::string_view language) {
  const std::string line = refusal.Line();
  const std::string_view sentence = SentenceOf(refusal.kind, language);
  if (sentence.empty()) return {"Kelvadra: " + line, line};
  // The title says what is wrong, and the text what to do about it too.
  const std::string_view wrong = sentence.substr(0, sentence.find('\n'));
  return {"Kelvadra: " + std::string(wrong), std::string(sentence) + "\n\n" + line};
}

void ShowRefusal(const engine::Refusal& refusal) {
  if (!HasDisplay()) return;
  const RefusalMessage message = TellRefusal(refusal, FindLanguage());
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child == 0) ShowAsChild(parent, message);
  if (child < 0) return Show(message);
  while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace platform
