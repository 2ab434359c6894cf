#include "Application.h"
#include "TForm1.h"

int main(int argc, char** argv)
{
    toolkit::Application application(argc, argv);
    application.setRequireDerivedFormResource(true);
    application.setScaled(true);
    application.initialize();
    if (!application.createForm(Form1))
        return toolkit::Application::kStartFailed;
    return application.run();
}
