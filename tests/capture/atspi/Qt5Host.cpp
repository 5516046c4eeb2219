// A program under capture made with Qt 5, which shows a hidden widget on the accessibility bus as
// an empty rectangle at the screen's origin: a main window of a button, a field, a check box and
// a hidden button.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    // On the bus whatever the desktop's settings say.
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Qt 5 Host");
    auto* central = new QWidget;
    auto* box = new QVBoxLayout(central);
    box->addWidget(new QPushButton("Save"));
    box->addWidget(new QLineEdit);
    box->addWidget(new QCheckBox("Agree"));
    auto* hidden = new QPushButton("Hidden");
    box->addWidget(hidden);
    hidden->hide();
    window.setCentralWidget(central);
    window.resize(300, 200);
    window.show();
    return application.exec();
}
