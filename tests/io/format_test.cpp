#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/search/trace.h"
#include "io/format.h"
#include "io/format_parse.h"
#include "io/word.h"
#include "tests/support/buffer_write.h"
#include "tests/support/capture_stdout.h"

namespace dv {
namespace {

using testsupport::capture_stdout;

// Every template the console program and the engine core print or read with.
const char* const all_templates[] = {
    R"~((      t10      ,i2,1x, 8a1,2x, 'phase',i2,'(', i2,')', 3x,i8,i9,2x,'pid',i3,2x,'rd=',i2,i3))~",
    R"~(('     average ',a5,' per move for ',a8,/'then average ',a5,' per move for ',a8,/'then average ',a5,' for the rest of the game'//))~",
    R"~(('...',77x))~",
    R"~(('f;',30a1))~",
    R"~(('go'))~",
    R"~(('hs=',i2,',',i2,',',i2))~",
    R"~(('sb'/80a1))~",
    R"~((/'                  --------score--------'/1x,'order move     dynamic static ripoff ',' depth   vlen'))~",
    R"~((/'     Dorn Vimbo will mate in 'i2,' moves.'/))~",
    R"~((///'  error:  no file with that name exists.'/'  please retry.'//))~",
    R"~((////'can''t match hash (good, bad - 1) =',2x,z16,2x,z16))~",
    R"~((////'can''t match hashbd (good, bad - 2) =',2x,z16,2x,z16))~",
    R"~((///1x,'--------------bad id to packer = ',i9))~",
    R"~((//1x,'?            : repeat the program''s last move'/1x,'ac           : analyze current game (using history file)'/1x,'ag           : analyze a game by keying in all moves'/1x,'ai           : enable asynchronous i/o mode'/1x,'bm(s)        : set vimbo mode (5 min)'/1x,'bp           : toggle beep announcing move on/off'/1x,'cl?          : control clock'/1x,'d            : display board'/1x,'dm           : display multiprocessing statistics'/1x,'dp=n         : control parallel processing depth'/))~",
    R"~((//1x,'tree search hash table size (3x)     2**',i2,' (',i8,') entries'/1x,'pawn hash table size (1.5x)          2**',i2,' (',i8,') entries'/1x,'king safety hash table size (2x)     2**',i2,' (',i8,') entries'/1x,'total memory requirement is               ',' (',i8,') words'//))~",
    R"~((/10(5a1/)))~",
    R"~((/15x,' a  b  c  d  e  f  g  h'))~",
    R"~((/1x,'I claim a draw by repetition, ',a20/1x,'this position repeats the ones at moves',i3,' and',i3/))~",
    R"~((/1x,'I didn''t see that.'/))~",
    R"~((/1x,'be careful.'/))~",
    R"~((/1x,'depth:',i3,'/',i2,1x,'time:',a5))~",
    R"~((/1x,'development completed.'/))~",
    R"~((/1x,'draw accepted, ',a20))~",
    R"~((/1x,'draw refused, ',a20/))~",
    R"~((/1x,'eval',f8.1))~",
    R"~((/1x,'pid',i3,' bad move hashed',i4,' ply=',i2))~",
    R"~((/1x,'the game is a draw due to insufficient material'/1x,'by either side to force checkmate',3(a1,15(' '))/))~",
    R"~((/1x,'time control',i3,' reached.'/))~",
    R"~((/8x,'vimbo',6x,'opponent',/6x,a8,5x,a8,/5x,i3,' moves',4x,i3,' moves'/))~",
    R"~((11(t30,i10/),t30,a20,3(/t30,i10)))~",
    R"~((12a8))~",
    R"~((14x,'mqqqqqqqqqqqqqqqqqqqqqqqqj',a1,'(B'))~",
    R"~((14x,a1,8(a1,a1,i1,a1,a3),a1,a4,i3))~",
    R"~((14x,a1,a2,'lqqqqqqqqqqqqqqqqqqqqqqqqk'))~",
    R"~((15x,' h  g  f  e  d  c  b  a'/))~",
    R"~((15x,8(a1,a1,i1,a1,a3),a1,a3,i3))~",
    R"~((15x,8(a2,1x),i3))~",
    R"~((16x,'time:',a5,a5,1x,f4.1,'p',1x,'nodes:',i9,1x,'h',i3,'%',i3,'%',i3,'%',i7,' nps'))~",
    R"~((17x,'ahead=',a5,' lowlim=',a5,' midlim=',a5,' hilim=',a5))~",
    R"~((17x,'book ',2x,a5,t30,f9.3,2x,72a1))~",
    R"~((17x,'clock time was ',a5))~",
    R"~((17x,'depth ',2x,'time',5x,'eval',2x,'variation'))~",
    R"~((17x,'time limit',a5,' (easy move).'))~",
    R"~((17x,'time limit',a5,'.'))~",
    R"~((17x,7(i2,1x,a4,1x)))~",
    R"~((17x,i3,'->',2x,a5))~",
    R"~((17x,i3,4x,a5,4x,i2,'/',i2,t41,10a1,a3))~",
    R"~((17x,i3,4x,a5,a4))~",
    R"~((17x,i3,a2,2x,a5,2x,'   ++',i1,t41,30a1))~",
    R"~((17x,i3,a2,2x,a5,2x,'   --',i1,t41,7a1,a5,' limit'))~",
    R"~((17x,i3,a2,2x,a5,t30,f9.3,2x,72a1))~",
    R"~((1x))~",
    R"~((1x,'           ',$))~",
    R"~((1x,'   (1)  display ply-1 move list and scores'))~",
    R"~((1x,'   (2)  display bad hash board and move'))~",
    R"~((1x,'   (4)  disable transposition table scoring'))~",
    R"~((1x,'   (8)  display parallel splits'))~",
    R"~((1x,'  (16)  display parallel unsplits'))~",
    R"~((1x,'  (32)  display parallel merges'))~",
    R"~((1x,'  (64)  display parallel shares'))~",
    R"~((1x,' (128)  display parallel control messages'))~",
    R"~((1x,' (256)  display parallel backups'))~",
    R"~((1x,' (512)  display parallel search messages'))~",
    R"~((1x,' -- error --  file already exists'))~",
    R"~((1x,'(1024)  display information about node types'))~",
    R"~((1x,'(2048)  display information about thrashing',' control'))~",
    R"~((1x,'*'/1x,'* search depth ',i2/1x,'*'))~",
    R"~((1x,'*'/1x,'* true value search depth ',i2/1x,'*'))~",
    R"~((1x,'****error, pid',i2,' cant find cpu using block ',i2))~",
    R"~((1x,'...press return for more'))~",
    R"~((1x,'Dorn Vimbo version ',a4/1x,'what is your name?'))~",
    R"~((1x,'Ostra Vimbo version ',a4/))~",
    R"~((1x,'absolute time per move is ',a5,'.'))~",
    R"~((1x,'are you continuing your last game?'))~",
    R"~((1x,'automatic stats',t30,i10/1x,'first move out of book',t30,i10/1x,'book scoring margin',t30,i10/1x,'program color',t30,i10/1x,'draw score',t30,i10/1x,'absolute search depth',t30,i10/1x,'absolute search time',t30,i10/1x,'nodes before stat display',t30,i10/1x,'tournament mode flag',t30,i10/1x,'program moves made',t30,i10/1x,'opponent moves made',t30,i10/1x,'opponents name',t30,a20/1x,'predicted move',t30,i10/1x,'programs rating',t30,i10/1x,'opponents rating',t30,i10))~",
    R"~((1x,'bad move is ',7a1))~",
    R"~((1x,'beep off.'))~",
    R"~((1x,'beep on.'))~",
    R"~((1x,'beginning time cannot be negative.'))~",
    R"~((1x,'beginning time is ',a5))~",
    R"~((1x,'best:',f9.3,2x,30a1))~",
    R"~((1x,'book is now disabled.'))~",
    R"~((1x,'book score margin is',i5,'.'))~",
    R"~((1x,'checkmate ',a20))~",
    R"~((1x,'chess clock time:',a8//1x,'if wrong, correct with cc command.'/))~",
    R"~((1x,'clock is using cpu time.'))~",
    R"~((1x,'clock is using elapsed time.'))~",
    R"~((1x,'clock query off.'))~",
    R"~((1x,'clock query on.'))~",
    R"~((1x,'command not legal now.'))~",
    R"~((1x,'control  -  copying block ',i2,' to parent task for return'))~",
    R"~((1x,'control  -  parent returning. ',i2,'.'))~",
    R"~((1x,'control  -  pid ',i2,' copying ','to block ',i2,' for parent task'))~",
    R"~((1x,'control  -  pid ',i2,' forwarding ''help request to pid ',i2))~",
    R"~((1x,'control  -  pid ',i2,' joining split in progress, block ',i2))~",
    R"~((1x,'control  -  pid ',i2,' sending help to pid',i3))~",
    R"~((1x,'control  -  pid ',i2,' working on block ',i2,'.'))~",
    R"~((1x,'control=',f7.2,'s',1x,'merge=',f7.2,'s',1x,'split=',f7.2,'s',1x,'unsplit=',f7.2,'s',1x,'total=',f7.2,'s'/1x,'splits attempted=',i7,1x,'splits done=',i7/1x,'processors assigned=',i7,1x,'stopped early=',i7,1x,'false starts=',i7))~",
    R"~((1x,'couldn''t find a record with that title'))~",
    R"~((1x,'cpu','    idle  ',4x,'nodes',1x,'          20%       40%       60%       80%       100%'))~",
    R"~((1x,'creating ',i2,' new tasks.'))~",
    R"~((1x,'d4 opening recognized.'))~",
    R"~((1x,'development score..............',f7.3))~",
    R"~((1x,'dorn vimbo - ',a20))~",
    R"~((1x,'draw         : offer program a draw'/1x,'eb           : activate electronic board'/1x,'end          : terminate execution'/1x,'f            : force vimbo to make a specific move'/1x,'h            : list game move history'/1x,'hs=n         : change size of hash table [hash,pawn,king]'/1x,'in x [title] : read input from file x until <eof>'/1x,'               [search file for title before processing]'/1x,'mp=n         : enable multiprocessing'/1x,'msg          : enter message into history file'/1x,'nm           : enable/disable null move algorithm'/))~",
    R"~((1x,'draw is',f6.1,' pawns.'))~",
    R"~((1x,'e4 opening recognized.'))~",
    R"~((1x,'e4, Nc3xe4, Nxe4, Ncxe4, Pe4xd5, exd5, exd.  notice that'/1x,'pieces are indicated by capital letters and files are'/1x,'indicated by small letters.  also, the ''x'' is used to'/1x,'indicate a capture move.'/1x,'note also that the ''pr'' command can be used to make the'/1x,'program play itself by using ''pl'' (change sides) and'/1x,'''go'' (make move) as the last two programmed commands!'/))~",
    R"~((1x,'each side must have 1 king (Kk).'))~",
    R"~((1x,'en passant square must be [a-h][4-5]'/))~",
    R"~((1x,'enter (1) for cpu and (2) for elapsed.'))~",
    R"~((1x,'enter board position, UPPER=white, lower=black.'/1x,'position must start from square (a8)'/))~",
    R"~((1x,'enter command number; command','[return when done]'))~",
    R"~((1x,'enter message, blank line or <eof> to terminate'/))~",
    R"~((1x,'enter my move.'))~",
    R"~((1x,'extra nodes examined by ply:',7i7,(/29x,7i7)))~",
    R"~((1x,'false starts done by ply   :',7i7,(/29x,7i7)))~",
    R"~((1x,'file does not exist, check name'))~",
    R"~((1x,'first move out of book was ...'))~",
    R"~((1x,'first timing parameter',t30,i10/1x,'second timing parameter',t30,i10/1x,'third timing parameter',t30,i10/1x,'fourth timing parameter',t30,i10/1x,'fifth timing parameter',t30,i10/1x,'clock surplus',t30,i10/1x,'time controls reached',t30,i10/1x,'use cpu time flag',t30,i10/1x,'clock query flag',t30,i10/1x,'beginning clock time',t30,i10/1x,'programs elapsed time',t30,i10/1x,'opponents elapsed time',t30,i10/1x,'number of processors',t30,i10/1x,'hash table size',t30,i10/1x,'pawn hash table size',t30,i10/1x,'king safety hash table size',t30,i10/1x,'minimum split ply',t30,i10/1x,'video device type',t30,i10/))~",
    R"~((1x,'illegal move',a1))~",
    R"~((1x,'illegal move.',a1))~",
    R"~((1x,'illegal numeric input - (',a1,') try again'))~",
    R"~((1x,'input error.  data from bad character follows:'/1x,80a1))~",
    R"~((1x,'legal range is 0-2.'))~",
    R"~((1x,'legal range is 0-45.'))~",
    R"~((1x,'material score.................',f7.3))~",
    R"~((1x,'memory request for ',i8,' words.'))~",
    R"~((1x,'merge    -  ','pid ',i2,' sending stop',' to pid ',i2,' ply=',i2,' block ',i2))~",
    R"~((1x,'merge    -  pid ',i2,' sending unsplit',' to pid ',i2,' block',i3))~",
    R"~((1x,'merge    -  pid',i3,' block',i3,' result=',i1,' busy=',i2,' mf=',2i1,'  ply=',i2))~",
    R"~((1x,'merge    -  pid',i3,' new value = ',i9))~",
    R"~((1x,'minimum nodes before stats display is ',i5,'.'))~",
    R"~((1x,'minimum nodes between splits is ',i5,'.'))~",
    R"~((1x,'move',i3,'  (d to display)'))~",
    R"~((1x,'multiple commands may be entered on one line separated '/1x,'by '';'' characters.  each command will be executed in'/1x,'sequence exactly as if they were entered on separate lines.'/1x,'all input is subject to this so caution should be used as'/1x,'it is possible to enter several moves at once.'//1x,'moves are entered using standard algebraic notation.'/1x,'the program will also accept minimum algebraic notation'/1x,'if desired.  for example, the following are correct ways'/1x,'to input moves:  Nb1-c3, b1-c3, Nc3, Nbc3, Pe2-e4, e2-e4'/))~",
    R"~((1x,'multiprocessing using',i3,' processors.'))~",
    R"~((1x,'my king is in check.'))~",
    R"~((1x,'my move  ',i3,'. ',10a1))~",
    R"~((1x,'my move  ',i3,'. ...  ',10a1))~",
    R"~((1x,'my move was ',30a1))~",
    R"~((1x,'no such scoring parameter.'))~",
    R"~((1x,'null move search is disabled.'))~",
    R"~((1x,'null move search is to depth - ',i1,'.'))~",
    R"~((1x,'number of moves missing. (ag ''n'')'))~",
    R"~((1x,'ok.  (done in ',a5,')'))~",
    R"~((1x,'ok.  (not predicted)'))~",
    R"~((1x,'ok.'))~",
    R"~((1x,'one legal response to check at ply',i3))~",
    R"~((1x,'opponent king safety score.....',f7.3))~",
    R"~((1x,'parallel division not below ply ',i2))~",
    R"~((1x,'parallel splits by ply     :',7i7,(/29x,7i7)))~",
    R"~((1x,'pawn score.....................',f7.3))~",
    R"~((1x,'perform normal alpha/beta search'))~",
    R"~((1x,'perform true valued search'))~",
    R"~((1x,'pg           : print game history (compressed)'/1x,'pl           : play black/white (switch sides)'/1x,'po           : ponder a specific move'/1x,'pr           : program a sequence of automatic commands'/1x,'r n          : reset board to a prior position'/1x,'rk n         : set board by inputting moves'/1x,'sb n         : set up a specific board position'/1x,'sc           : score current board position'/1x,'scm          : scm 1 50 sets parameter 1 = 50'/1x,'scd          : displays current scoring parameters'/1x,'sd=n         : set a specific iteration depth'/1x,'sl=n         : set status display level (0-3)'/1x,'sm(s)        : set simultaneous mode'/1x,'sn=n         : set minimum nodes before stats displayed'/))~",
    R"~((1x,'pid ',i2,'waiting for block in control'))~",
    R"~((1x,'pid',i3,' lookup found a cutoff, done.'))~",
    R"~((1x,'pid',i3,' lookup found good score, done.'))~",
    R"~((1x,'pondering',i3,'.',' ',10a1))~",
    R"~((1x,'pondering',i3,'.',' ...  ',10a1))~",
    R"~((1x,'press return for more....'))~",
    R"~((1x,'processors assigned  by ply:',7i7,(/29x,7i7)))~",
    R"~((1x,'processors stopped by ply  :',7i7,(/29x,7i7)))~",
    R"~((1x,'program king safety score......',f7.3))~",
    R"~((1x,'programmed commands follow'/10(5a1/)))~",
    R"~((1x,'promote to which piece? (q/r/b/n)',3(a1,15(' '))))~",
    R"~((1x,'remaining - ',i2,' :(',i2,' of ',i2,')  ',$))~",
    R"~((1x,'running on a dorn rvk ',i1,/))~",
    R"~((1x,'running on a dorn rvk-ea '/))~",
    R"~((1x,'running on a dorn rvw '/))~",
    R"~((1x,'running on a dorn-1'/))~",
    R"~((1x,'search   -  pid ',i2,'  stop=',i2,'  ply=',i2))~",
    R"~((1x,'search depth set to ',a5))~",
    R"~((1x,'search depth set to ',i2))~",
    R"~((1x,'share    -  pid ',i2,' block ',i2,'  ply ',i2))~",
    R"~((1x,'sharev   -  pid ',i2,' block ',i2,'  ply ',i2))~",
    R"~((1x,'should I play white?'))~",
    R"~((1x,'simultaneous mode.'))~",
    R"~((1x,'so=n         : set opening book score margin'/1x,'sp x         : save current board position in file x'/1x,'sr           : set/display uscf ratings'/1x,'st=n         : set a specific time per move'/1x,'sv=n         : set upper bound to terminate search'/1x,'tm(s)        : toggle tournament mode on/off'/1x,'tr=n         : trace search'/1x,'tv           : toggle true-value search on/off'/1x,'vt=n         : set/reset video display'/1x,'   (s) in some commands turns on automatic search'/1x,'       statistics printout (do not type parentheses)'/))~",
    R"~((1x,'split    -  pid ',i2,' attaching ','processor ',i2,' block ',i2))~",
    R"~((1x,'split    -  pid ',i2,' block ',i2,' ply ',i2))~",
    R"~((1x,'split    -  pid ',i2,' forwarding ''help request to pid ',i2))~",
    R"~((1x,'split    -  pid ',i2,' split request ''ignored -- thrashing control'))~",
    R"~((1x,'split    -  pid',i3,' node types = ',6(i2,'(',i3,')'),5(/10x,6(i2,'(',i3,')'))))~",
    R"~((1x,'split block allocate failed, taskid=',i2))~",
    R"~((1x,'status level is',i2,'.'))~",
    R"~((1x,'terminating ',i2,' old tasks.'))~",
    R"~((1x,'that is an illegal move to ponder.'))~",
    R"~((1x,'that''s ambiguous',a1))~",
    R"~((1x,'that''s ambiguous.',a1))~",
    R"~((1x,'the game is a draw due to the 50 move rule.'))~",
    R"~((1x,'the game is a stalemate, ',a20))~",
    R"~((1x,'time limit may not be zero/negative.'))~",
    R"~((1x,'time surplus cannot be negative.'))~",
    R"~((1x,'time surplus is ',a5))~",
    R"~((1x,'total score...................',f8.3))~",
    R"~((1x,'tournament mode.'))~",
    R"~((1x,'unrecognizable move',a1))~",
    R"~((1x,'unrecognizable move.',a1))~",
    R"~((1x,'unsplit  -  pid ',i2,' is unsplitting ','block ',i2,'  result=',i1,' mf=',2i1,'  ply=',i2))~",
    R"~((1x,'upper search bound is',f9.3))~",
    R"~((1x,'use default.bm file?'))~",
    R"~((1x,'use default.tm file?'))~",
    R"~((1x,'using default.scores'))~",
    R"~((1x,'using default.tm'))~",
    R"~((1x,'value(1), window(1), eval, lowered,',' raised, easy=',6i9))~",
    R"~((1x,'vimbo mode.'))~",
    R"~((1x,'vimbo:',i5,3x,'opponent:',i5))~",
    R"~((1x,'warning! split failed, pid',i3,'  ply',i2))~",
    R"~((1x,'was ',i4))~",
    R"~((1x,'what time is it on my clock ? (hh:mm)'))~",
    R"~((1x,'what time is it on my opponent''s'' clock ? (hh:mm)'))~",
    R"~((1x,'you must indicate side to move with b or w'/))~",
    R"~((1x,'your king is in check.'))~",
    R"~((1x,'your move',i3,'. ',10a1))~",
    R"~((1x,'your move',i3,'. ...  ',10a1))~",
    R"~((1x,'your move, ',a20))~",
    R"~((1x,30a1))~",
    R"~((1x,72a1))~",
    R"~((1x,80a1))~",
    R"~((1x,9(i2,1x,a4,1x)))~",
    R"~((1x,a1))~",
    R"~((1x,a20))~",
    R"~((1x,a20,' - dorn vimbo'))~",
    R"~((1x,i2,' moves in ',i3,' minutes'/1x,'then ',i2,' moves in ',i3,' minutes.'))~",
    R"~((1x,i2,2x,5a1))~",
    R"~((1x,i2,3x,f7.2,i10,3x,50a1))~",
    R"~((1x,i2,a1,':(',i2,' of ',i2,')  ',$))~",
    R"~((1x,i8,2x,30a1))~",
    R"~((20x,'checkmate, processor id ',i2,'  ply=',i2))~",
    R"~((20x,'perpetual draw, processor id ',i2,'  ply=',i2))~",
    R"~((20x,'stalemate, processor id ',i2,'  ply=',i2))~",
    R"~((25x,6(i2,1x,a4,1x)))~",
    R"~((2x,i3,2x,7a1,2x,3f7.3,2i7))~",
    R"~((30(t30,i10/)))~",
    R"~((30a1))~",
    R"~((30a1,4i6))~",
    R"~((30a1,i6))~",
    R"~((33x,5(i2,1x,a4,1x)))~",
    R"~((40x,72a1))~",
    R"~((41x,4(i2,1x,a4,1x)))~",
    R"~((49x,3(i2,1x,a4,1x)))~",
    R"~((4x,'white',15x,'black+'))~",
    R"~((57x,2(i2,1x,a4,1x)))~",
    R"~((5x,'white+',13x,'black'))~",
    R"~((65x,1(i2,1x,a4,1x)))~",
    R"~((7x,'clock time was ',a5))~",
    R"~((80a1))~",
    R"~((8x,'program bishop board',19x,'opponent bishop board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/))~",
    R"~((8x,'program knight board',19x,'opponent knight board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/))~",
    R"~((8x,'program queen board',20x,'opponent queen board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/))~",
    R"~((9x,'program king board',21x,'opponent king board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/))~",
    R"~((9x,'program pawn board',21x,'opponent pawn board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'//16x,'weak pawns',29x,'weak pawns'/2x,8(1x,8i4,7x,8i4/)))~",
    R"~((9x,'program rook board',21x,'opponent rook board'//8(1x,i1,1x,8i4,5x,i1,1x,8i4/)/3x,'   a   b   c   d   e   f   g   h'7x,'   a   b   c   d   e   f   g   h'/))~",
    R"~((9x,8(i2,1x,a4,1x)))~",
    R"~((a128))~",
    R"~((a20))~",
    R"~((i3,t45,i4/))~",
    R"~((t45,i4))~",
    R"~((1x,"signal fired"))~",
    R"~((1x,"pscore=",i8,2x,"mscore=",i8))~",
    R"~((/1x,'Set program options, then type "in agame"'/1x,'pondering is now turned off.  DO NOT do'/1x,'anything that might turn it back on.'/))~",
};

// What one statement prints on the console.
std::string printed(std::string_view tmpl, out_list items = {}) {
    capture_stdout cap;
    fwrite(6, tmpl, items);
    return cap.text();
}

// One character word per character.
std::vector<word> char_words(std::string_view s) {
    std::vector<word> w;
    for (char c : s) w.push_back(charword(c));
    return w;
}

// A template assembled at run time from blank-padded words of 8 characters.
std::string from_words(std::initializer_list<std::string_view> parts) {
    std::string t;
    for (std::string_view p : parts) t += std::string(p) + std::string(8 - p.size(), ' ');
    return t;
}

TEST(FormatParse, EveryTemplateOfTheProgramParses) {
    std::vector<std::string> texts(std::begin(all_templates), std::end(all_templates));
    for (const char* phase : {"one", "two", "three"})
        texts.push_back(std::string("(1x,'\atime control phase ") + phase + " reached (',a5,' per move).')");
    // Node trace: twelve words, the second the tab of the ply.
    std::string trace = "(      t10      ,i2,1x, 8a1,2x, 'phase',i2,'(', i2,')', 3x,i8,i9,2x,'pid',i3,2x,'rd=',i2,i3)";
    trace.resize(96, ' ');
    trace.replace(8, 8, "90      ");
    texts.push_back(trace);
    // Game listing line with W = 7 and B = 12.
    texts.push_back(from_words(
        {"(1x,", "i3,", "1x,", "7", "a1,", "1x,", "a", "5", ",", "t25,", "12", "a1,", "1x,", "a", "5", ")"}));
    for (const std::string& t : texts) {
        fmt_template parsed;
        std::string error;
        EXPECT_TRUE(parse_template(t, parsed, error)) << t << ": " << error;
    }
}

TEST(FormatParse, StructureOfATemplate) {
    const fmt_template& t = template_of("(1x,'a''b',2(i3,3a1),t9,f7.3,z4/,$)");
    ASSERT_EQ(t.top.size(), 7u);
    EXPECT_EQ(t.top[0].op, fmt_op::skip);
    EXPECT_EQ(t.top[1].text, "a'b");
    EXPECT_EQ(t.top[2].op, fmt_op::group);
    EXPECT_EQ(t.top[2].repeat, 2u);
    ASSERT_EQ(t.top[2].body.size(), 2u);
    EXPECT_EQ(t.top[2].body[1].repeat, 3u);
    EXPECT_EQ(t.top[3].n, 9u);
    EXPECT_EQ(t.top[4].d, 3u);
    EXPECT_EQ(t.top[6].op, fmt_op::slash);
    EXPECT_EQ(t.restart, 2u);
    EXPECT_TRUE(t.prompt);
    // The same text gives the same parsed template: it is parsed once.
    EXPECT_EQ(&t, &template_of("(1x,'a''b',2(i3,3a1),t9,f7.3,z4/,$)"));
}

TEST(FormatParse, MalformedTemplatesAreRefused) {
    for (const char* t : {"1x,i2",  "(1x,i2", "(1x,i2))", "()",     "(i)",       "(i0)",     "(0a1)", "(f7)",
                          "(f7.)",  "(x)",    "(t)",      "(t0)",   "(3'a')",    "(1x,,i2)", "(,i2)", "(i2,)",
                          "('abc)", "(q5)",   "(I3)",     "($,i2)", "(2(i2,$))", "(3/)",     "(i2)x"}) {
        fmt_template parsed;
        std::string error;
        EXPECT_FALSE(parse_template(t, parsed, error)) << t;
        EXPECT_FALSE(error.empty()) << t;
    }
}

TEST(FormatParseDeath, MalformedTemplateEndsTheProcess) {
    EXPECT_DEATH(fwrite(6, "(1x,i2"), "malformed format template \"\\(1x,i2\"");
}

TEST(FormatWrite, MoveAnnouncementColumns) {
    const std::vector<word> move = char_words("e2-e4     ");
    const std::string line = printed("(1x,'my move  ',i3,'. ',10a1)", {7, words{move.data(), move.size()}});
    EXPECT_EQ(line, " my move    7. e2-e4     \n");
    EXPECT_EQ(line.substr(10, 3), "  7");    // columns 11-13
    EXPECT_EQ(line.substr(15, 5), "e2-e4");  // from column 16
}

TEST(FormatWrite, Integers) {
    EXPECT_EQ(printed("(i3)", {1000}), "***\n");
    EXPECT_EQ(printed("(i2)", {-5}), "-5\n");
    EXPECT_EQ(printed("(i1)", {-5}), "*\n");
    EXPECT_EQ(printed("(i4,i1)", {-5, 0}), "  -50\n");
    EXPECT_EQ(printed("(i20)", {LLONG_MIN}), "-9223372036854775808\n");
    EXPECT_EQ(printed("(4i3)", {1, 22, 333, 4444}), "  1 22333***\n");
}

TEST(FormatWrite, Hexadecimal) {
    EXPECT_EQ(printed("(z4,z3,1x,z16)", {255, 0, -1}), "  FF  0 FFFFFFFFFFFFFFFF\n");
    EXPECT_EQ(printed("(z2)", {256}), "**\n");
}

TEST(FormatWrite, Reals) {
    EXPECT_EQ(printed("(f7.3)", {1.5f}), "  1.500\n");
    EXPECT_EQ(printed("(f9.3)", {-12.5f}), "  -12.500\n");
    EXPECT_EQ(printed("(f8.1)", {1234.56f}), "  1234.6\n");
    EXPECT_EQ(printed("(f3.1)", {12.3f}), "***\n");
    EXPECT_EQ(printed("(f4.1)", {-0.04f}), " 0.0\n");                // rounds to zero: no sign
    EXPECT_EQ(printed("(f5.2,f3.2)", {0.5f, 0.25f}), " 0.50.25\n");  // the leading zero goes when tight
    EXPECT_EQ(printed("(f4.2)", {-0.5f}), "-.50\n");
    EXPECT_EQ(printed("(f3.2)", {-0.5f}), "***\n");
    EXPECT_EQ(printed("(f6.0)", {2.0f}), "    2.\n");
}

TEST(FormatWrite, Texts) {
    const word w = wordpk("abcdefgh");
    EXPECT_EQ(printed("(a5,'|',a2,'|',a3)", {"abc", "abc", "abc"}), "  abc|ab|abc\n");
    EXPECT_EQ(printed("(a8,'|',a4,'|',a10)", {words{&w, 1}, words{&w, 1}, words{&w, 1}}), "abcdefgh|abcd|  abcdefgh\n");
    const std::vector<word> cells = {wordpk(" K"), wordpk("PP")};
    EXPECT_EQ(printed("(2a1,2a2)", {words{cells.data(), 2}, words{cells.data(), 2}}), " P KPP\n");
    // An integer item under aw is a character word (clock texts are printed this way).
    EXPECT_EQ(printed("(a5)", {wordpk("12:34   ")}), "12:34\n");
}

TEST(FormatWrite, Positions) {
    EXPECT_EQ(printed("(t5,'b',t2,'a')"), " a  b\n");
    EXPECT_EQ(printed("('abc',t2,'X')"), "aXc\n");
    EXPECT_EQ(printed("(5x,'a',2x,'b')"), "     a  b\n");
    EXPECT_EQ(printed("('...',77x)"), "...\n");  // a move with nothing after it adds nothing
    EXPECT_EQ(printed("(1x)"), "\n");
    EXPECT_EQ(printed("(///'  error'//)"), "\n\n\n  error\n\n\n");
}

TEST(FormatWrite, QuotesAndBlanks) {
    EXPECT_EQ(printed("(1x,'can''t',\"x\"\"y\",' \"q\"')"), " can'tx\"y \"q\"\n");
    EXPECT_EQ(printed(R"((1x,"pscore=",i8,2x,"mscore=",i8))", {12, -3}), " pscore=      12  mscore=      -3\n");
    EXPECT_EQ(printed("(/'     Dorn Vimbo will mate in 'i2,' moves.'/)", {3}),
              "\n     Dorn Vimbo will mate in  3 moves.\n\n");
    const std::string listing =
        from_words({"(1x,", "i3,", "1x,", "5", "a1,", "1x,", "a", "5", ",", "t25,", "3", "a1,", "1x,", "a", "5", ")"});
    const std::vector<word> white = char_words("e2-e4"), black = char_words("e5 ");
    EXPECT_EQ(
        printed(listing, {1, words{white.data(), 5}, wordpk(" 0:05   "), words{black.data(), 3}, wordpk(" 0:10   ")}),
        "   1 e2-e4  0:05        e5   0:10\n");
}

TEST(FormatWrite, RepeatGroups) {
    EXPECT_EQ(printed("(3(i2,1x))", {1, 2, 3}), " 1  2  3\n");
    const std::vector<word> slots = char_words("aaaaabbbbbcccccdddddeeeeefffffggggghhhhhiiiiijjjjj");
    EXPECT_EQ(printed("(1x,'programmed commands follow'/10(5a1/))", {words{slots.data(), slots.size()}}),
              " programmed commands follow\naaaaa\nbbbbb\nccccc\nddddd\neeeee\nfffff\nggggg\nhhhhh\niiiii\njjjjj\n\n");
    const std::vector<word> two = char_words("xy");
    EXPECT_EQ(printed("(1x,'promote?',3(a1,15(' ')))", {words{two.data(), 2}}),
              std::string(" promote?x") + std::string(15, ' ') + "y" + std::string(15, ' ') + "\n");
}

TEST(FormatWrite, ItemsRunningOut) {
    // Output goes on to the next data descriptor: the text and slashes before it are written.
    EXPECT_EQ(printed("(1x,'a',i2,'b',i2,'c')", {1}), " a 1b\n");
    EXPECT_EQ(printed("(1x,'a',i2,'b',i2,'c')"), " a\n");
    EXPECT_EQ(printed("(i2,'x'/'y',i2,'z')", {1}), " 1x\ny\n");
    EXPECT_EQ(printed("(1x,'split',6(i2,'(',i3,')'))", {1, 2, 3, 4}), " split 1(  2) 3(  4)\n");
    EXPECT_EQ(printed("(/1x,'eval',f8.1)"), "\n eval\n");
}

TEST(FormatWrite, ItemsRemainingRestartTheTemplate) {
    EXPECT_EQ(printed("(i2,i2)", {1, 2, 3, 4, 5}), " 1 2\n 3 4\n 5\n");
    // From the last top-level group, with its repeat count.
    EXPECT_EQ(printed("('h',i2,2(i2),'e')", {1, 2, 3, 4, 5, 6, 7}), "h 1 2 3e\n 4 5e\n 6 7e\n");
    // The restart ends the record, and the group's slash then ends another one.
    const char* t = "(1x,'splits:',3i3,(/8x,3i3))";
    EXPECT_EQ(printed(t), " splits:\n");
    EXPECT_EQ(printed(t, {1, 2, 3, 4, 5, 6, 7, 8}), " splits:  1  2  3\n          4  5  6\n\n          7  8\n");
}

TEST(FormatWrite, OpenPromptContinuesOnTheNextStatement) {
    capture_stdout cap;
    fwrite(6, "(1x,'remaining - ',i2,' :(',i2,' of ',i2,')  ',$)", {1, 2, 3});
    EXPECT_EQ(cap.text(), " remaining -  1 :( 2 of  3)  ");  // sent at once, nothing held back
    fwrite(6, "(1x,'ok.')");
    EXPECT_EQ(cap.text(), " remaining -  1 :( 2 of  3)   ok.\n");
    // Stopped at a data descriptor before the '$': the record ends as usual.
    fwrite(6, "(1x,i2,a1,$)", {4});
    EXPECT_EQ(cap.text(), " remaining -  1 :( 2 of  3)   ok.\n  4\n");
}

TEST(FormatWrite, Buffer) {
    char buf[12];
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i3,'-',a2)", {42, "xyz"}), iostat::ok);
    EXPECT_EQ(std::string(buf, sizeof buf), " 42-xy      ");
    // A template text held in character words.
    const word trfmt[3] = {wordpk("(1x,    "), wordpk("i3,'x'  "), wordpk(")       ")};
    char text[24];
    fwrite_buf(text, sizeof text, "(12a8)", {words{trfmt, 3}});
    EXPECT_EQ(printed(std::string_view(text, sizeof text), {5}), "   5x\n");
}

TEST(FormatWrite, FailuresWithABranch) {
    char buf[4];
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i5)", {1}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i1/i1)", {1, 2}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i3)", {"abc"}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(f3.1)", {3}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(a3)", {1.0f}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "('x')", {1}, err_branch), iostat::error);
    EXPECT_EQ(fwrite_buf(buf, sizeof buf, "(i1,('x'))", {1, 2}, err_branch), iostat::error);
}

TEST(FormatWriteDeath, FailureWithoutABranchEndsTheProcess) {
    char buf[4];
    EXPECT_EXIT(fwrite_buf(buf, sizeof buf, "(i3)", {"abc"}), testing::ExitedWithCode(2),
                "internal record: an i descriptor met a text; the statement has no error branch");
}

TEST(FormatRead, TabbedFieldOnShortAndLongRecords) {
    word v = -1;
    const std::string short_rec(30, 'x');
    EXPECT_EQ(fread_buf(short_rec.data(), short_rec.size(), "(t45,i4)", {v}), iostat::ok);
    EXPECT_EQ(v, 0);
    std::string long_rec(60, ' ');
    long_rec.replace(0, 10, "parameter1");
    long_rec.replace(44, 4, "  12");
    EXPECT_EQ(fread_buf(long_rec.data(), long_rec.size(), "(t45,i4)", {v}), iostat::ok);
    EXPECT_EQ(v, 12);
}

TEST(FormatRead, Numbers) {
    const std::string rec = " -12 1 2  +7    x9";
    word a = 0, b = 0, c = 0, d = 9;
    EXPECT_EQ(fread_buf(rec.data(), rec.size(), "(i4,i5,i4,i3)", {a, b, c, d}), iostat::ok);
    EXPECT_EQ(a, -12);
    EXPECT_EQ(b, 12);  // blanks are ignored
    EXPECT_EQ(c, 7);
    EXPECT_EQ(d, 0);  // all blank
    EXPECT_EQ(fread_buf(rec.data(), rec.size(), "(t16,i3)", {a}, err_branch), iostat::error);
    word h = 0;
    EXPECT_EQ(fread_buf("  ff", 4, "(z4)", {h}), iostat::ok);
    EXPECT_EQ(h, 255);
    float f = 0, g = 0;
    EXPECT_EQ(fread_buf(" 1.500  150", 11, "(f6.3,f5.2)", {f, g}), iostat::ok);
    EXPECT_FLOAT_EQ(f, 1.5f);
    EXPECT_FLOAT_EQ(g, 1.5f);  // no point: the last d digits are decimals
}

TEST(FormatRead, Texts) {
    const std::string rec = "e2-e4 abcdefghij";
    std::vector<word> line(8, 0);
    char name[8];
    char tail[4];
    word one = 0, eight = 0;
    EXPECT_EQ(fread_buf(rec.data(), rec.size(), "(8a1,t7,a5,t7,a10,t1,a1,t7,a8)",
                        {words_in{line.data(), line.size()}, in_item(name, sizeof name), in_item(tail, sizeof tail),
                         one, eight}),
              iostat::ok);
    EXPECT_EQ(wordstext(line.data(), line.size()), "e2-e4 ab");
    EXPECT_EQ(line[0], charword('e'));  // the character and seven blanks
    EXPECT_EQ(std::string(name, sizeof name), "abcde   ");
    EXPECT_EQ(std::string(tail, sizeof tail), "ghij");  // a wider field gives its last characters
    EXPECT_EQ(one, charword('e'));
    EXPECT_EQ(eight, wordpk("abcdefgh"));
    // An 80-column console line read from a shorter record is blank beyond it.
    std::vector<word> cmd(80, 0);
    EXPECT_EQ(fread_buf("go", 2, "(80a1)", {words_in{cmd.data(), cmd.size()}}), iostat::ok);
    EXPECT_EQ(wordstext(cmd.data(), cmd.size()), "go" + std::string(78, ' '));
}

TEST(FormatRead, PastTheEndOfABuffer) {
    word a = 0, b = 0;
    EXPECT_EQ(fread_buf(" 1", 2, "(i2/i2)", {a, b}, end_branch), iostat::end);
    EXPECT_EQ(a, 1);
}

}  // namespace
}  // namespace dv
