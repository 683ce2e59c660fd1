// The information windows with their titles.
#include "ui/info_windows.h"

TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm_Notes *Form_Notes = nullptr;
TForm_SFQD *Form_SFQD = nullptr;
TForm_XXS *Form_XXS = nullptr;
TForm_P *Form_P = nullptr;
TForm6 *Form6 = nullptr;

Information_Window::Information_Window(QWidget *parent, const QString &title) : QDialog(parent) {
  setWindowTitle(title);
}

TForm1::TForm1(QWidget *parent) : Information_Window(parent, QStringLiteral("软件说明")) {}
TForm2::TForm2(QWidget *parent) : Information_Window(parent, QStringLiteral("郑重声明")) {}
TForm3::TForm3(QWidget *parent)
    : Information_Window(parent, QStringLiteral("                    积 分 规 则")) {}
TForm4::TForm4(QWidget *parent)
    : Information_Window(parent, QStringLiteral("             我 的 小 秘 密：")) {}
TForm5::TForm5(QWidget *parent)
    : Information_Window(parent, QStringLiteral("        你 真 聪 明，真细心，真了不起！")) {}
TForm_Notes::TForm_Notes(QWidget *parent)
    : Information_Window(parent, QStringLiteral("  苇 岚 漫 语")) {}
TForm_SFQD::TForm_SFQD(QWidget *parent)
    : Information_Window(parent, QStringLiteral("   Ver1.10 之 算 法 清 单：")) {}
TForm_XXS::TForm_XXS(QWidget *parent) : Information_Window(parent, QStringLiteral("小小说")) {}
TForm_P::TForm_P(QWidget *parent) : Information_Window(parent, QStringLiteral("送给一流高手")) {}
TForm6::TForm6(QWidget *parent) : Information_Window(parent, QStringLiteral(" 游 戏 规 则")) {}
