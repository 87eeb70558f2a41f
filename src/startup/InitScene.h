#pragma once
// The start-up scene's own objects: a backdrop, the loading indicator and the progress
// meter, with InitLoader and InitLogic wired to them. The managers and the interface root
// are made beside it by the scene's registration.
class InitLoader;

namespace startup {

InitLoader* BuildInitScene();

}  // namespace startup
