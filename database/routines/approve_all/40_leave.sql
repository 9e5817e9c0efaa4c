-- Leave taken is approved only where the employee was not at work, and is neither approved nor unapproved while a
-- payroll that counts its days is approved. Other leave asks nothing.
CREATE OR REPLACE FUNCTION PY_LeaveRefusal(own PY_LeaveApproval, approving boolean) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN approving AND PY_AllowedLeave(DocNo, EmpID, LeaveDate, LeaveTime, ToLeaveDate, ToLeaveTime) > 0
                THEN 'Overlap with attendance.|Check Attendance List!'
                WHEN PY_AllowedRecalpayrollLeave(DocNo) > 0
                THEN 'Payroll of this leave have been approved.|Check Payroll!' END
    FROM PY_Leave WHERE DocNo = own.DocNo AND Transcode = PY_LeaveTaken()
$$;

-- Leave taken that has gained or lost its approval counts again in the payrolls of its days, the earliest first; for
-- the leave form only when the payroll is recapitulated from attendance.
CREATE OR REPLACE FUNCTION PY_DecideLeave(chosen PY_LeaveApproval[], approving boolean, who text,
                                          firstGroupPasses boolean, onlyWhenRecapitulated boolean DEFAULT false,
                                          OUT marked integer, OUT refusal text, OUT outOfTurn boolean)
LANGUAGE plpgsql AS $$
DECLARE
    answer record :=
        PY_MarkApprovers(PY_ApprovalCodeLeave(), 'PY_LeaveRefusal(one, $2)', chosen, approving, who, firstGroupPasses);
    document text;
    detail text;
    failedTable text;
BEGIN
    SELECT answer.marked, answer.refused, answer.outOfTurn INTO marked, refusal, outOfTurn;
    FOR document IN SELECT DocNo FROM PY_Leave
                    WHERE DocNo IN (SELECT DocNo FROM unnest(answer.markedRows)) AND Transcode = PY_LeaveTaken()
                      AND (Approved = 1) = approving
                      AND (NOT onlyWhenRecapitulated
                           OR (SELECT AttendanceCalc FROM PY_Setup WHERE ID = 1) = PY_AttendanceCalcFromAttendance())
                    ORDER BY LeaveDate LOOP
        CALL PY_RecalpayrollLeave(document);
    END LOOP;
EXCEPTION WHEN OTHERS THEN
    GET STACKED DIAGNOSTICS detail = PG_EXCEPTION_DETAIL, failedTable = TABLE_NAME;
    PERFORM PY_FailInStep(PY_ApprovalStepFollowUp(), SQLSTATE, SQLERRM, detail, failedTable);
END $$;
