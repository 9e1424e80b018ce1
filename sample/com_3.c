/* One step of a component that arbitrates between urgent (U) and normal (N) messages.
 *
 * The status is 0 while the line is idle, 2 once an urgent message has been started and 3 once a
 * normal one has. An urgent message may take over from a normal one that has not ended.
 */

typedef struct {
    int _I0_U_IN;
    int _I1_N_IN;
    int _I2_END_U_MSG;
    int _I3_END_N_MSG;
    int _O0_status;
    int _O1_START_N_MSG;
    int _O2_START_U_MSG;
    int _O3_N_STATE;
    int _O4_ck_START_N_MSG;
    int _O5_ck_START_U_MSG;
    int N_STATE_107;
    int status_101;
    int _M_init_0_comunication_3;
} _C_comunication_3;

int com_3(register _C_comunication_3 *_C_)
{
    register int status;
    register int start_urgent;
    register int start_normal;
    register int done;

    if (_C_->_M_init_0_comunication_3)
        status = 0;
    else
        status = _C_->status_101;

    start_urgent = _C_->_I0_U_IN && (status == 0 || (status == 3 && !_C_->_I3_END_N_MSG));
    start_normal = _C_->_I1_N_IN && !_C_->_I0_U_IN && status == 0;
    done = (_C_->_I2_END_U_MSG && status == 1) || (_C_->_I3_END_N_MSG && status == 3);

    if (done)
        status = 0;
    else if (start_urgent)
        status = 2;
    else if (start_normal)
        status = 3;

    _C_->N_STATE_107 = 0;
    _C_->_O5_ck_START_U_MSG = start_urgent;
    _C_->_O4_ck_START_N_MSG = start_normal;
    _C_->status_101 = status;
    _C_->_O0_status = status;
    if (start_normal)
        _C_->_O1_START_N_MSG = 1;
    if (start_urgent)
        _C_->_O2_START_U_MSG = 1;
    _C_->_O3_N_STATE = 0;
    _C_->_M_init_0_comunication_3 = 0;
    return 1;
}
