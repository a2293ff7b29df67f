// The steps of the novice tutorial. Each draws into the guide layer, waits for one thing, notes the progress, and
// then starts the next step itself or leaves that to the next screen.
#pragma once

namespace guideMod {

// The opening and the throne room.
void step1();
void step2();
void step3();
void step4(bool isSealing = false);
void step5();
void step6();
void step7();
void step8();
void step9();

// The campaign and the minister hall.
void step10();
void step11();
void step12();
void step13();
void step14();
void step15();
void step16();
void step17();
void step18();
void step19();
void step20();
void step21();
void step22();

}
